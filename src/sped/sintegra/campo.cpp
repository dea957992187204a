/*
 * Checks the length of a finished Sintegra line and writes the dates whose year falls outside 1 to
 * 9999.
 */
#include "sped/sintegra/campo.h"

#include "base/datas.h"
#include "base/erro.h"
#include "base/pagina_de_codigo.h"

namespace velvora::sped::sintegra {

void ExigirLarguraDoRegistro(const LinhaFixa& linha)
{
    const QByteArray& bytes = linha.Bytes();
    // A line of 125 bytes is refused as much as one of 127.
    if (bytes.size() != kLarguraDoRegistro)
        throw Erro("Registro inválido!\rDeve conter 126 posições. \rRegistro: " + Decodificar(bytes) +
                   QString("\rpossui %1 posições.").arg(bytes.size()));
}

void detalhe::FormarDataIncomum(LinhaFixa& linha, int largura, QDate data)
{
    linha.Texto(FormatarData(OuDiaZero(data), u"yyyymmdd"), largura);
}

} // namespace velvora::sped::sintegra
