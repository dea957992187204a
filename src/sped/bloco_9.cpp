/*
 * Writes the file's last lines from the counts that each block notes when it closes: one 9900 line
 * per entry, then the totals.
 */
#include "sped/bloco_9.h"

#include "sped/registro.h"

namespace velvora::sped {

void TBloco_9::Escrever(const Geracao& geracao, TVEVaEscritorTXT& escritor)
{
    // Block 9 counts its own four register types too.
    const int linhas9900 = int(Registro9900.size()) + 4;
    // These entries must precede the loop, which writes them and adds them to the file's total.
    Anotar("9001", 1);
    Anotar("9900", linhas9900);
    Anotar("9990", 1);
    Anotar("9999", 1);

    const auto acrescentar = [&](const auto&... campos) {
        Linha linha(geracao);
        escritor.AddCodificada((linha << ... << campos).Bytes());
    };
    int linhasDoArquivo = 0;
    acrescentar("9001", TVEVaIndMov::imComDados);
    for (const TRegistro9900& registro : Registro9900) {
        acrescentar("9900", registro.REG_BLC, registro.QTD_REG_BLC);
        linhasDoArquivo += registro.QTD_REG_BLC;
    }
    // With 10 entries from the blocks, linhas9900 is 14 and this gives 17, adding the 9001, 9990
    // and 9999 lines.
    acrescentar("9990", linhas9900 + 3);
    acrescentar("9999", linhasDoArquivo);
}

} // namespace velvora::sped
