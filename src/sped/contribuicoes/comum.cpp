/*
 * Holds the rules that the blocks share: which document situations count as annulled, and the
 * checks on an establishment's CNPJ and on a document's model.
 */
#include "sped/contribuicoes/comum.h"

#include "sped/validadores.h"

namespace velvora::sped::contribuicoes {

bool Anulado(TVEVaCodSit situacao)
{
    using enum TVEVaCodSit;
    return situacao == sdfCancelado || situacao == sdfExtCancelado || situacao == sdfDenegado ||
           situacao == sdfInutilizado;
}

void ConferirEstabelecimento(const Geracao& geracao, char bloco, const QString& cnpj)
{
    geracao.Check(SPEDCampoCNPJValido(cnpj), "(%s-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!",
                  {QChar(bloco), cnpj});
}

void ConferirModelo(const Geracao& geracao, Codigo registro, const QString& modelo, QStringView aceitos)
{
    // An empty model needs its own test, because an empty text occurs in any text. The register
    // code gains a hyphen for the message: "C100" becomes "C-100".
    geracao.Check(!modelo.isEmpty() && aceitos.contains(modelo), "(%s) O Modelo do Documento \"%s\" é inválido!",
                  {Texto(registro).insert(1, '-'), modelo});
}

} // namespace velvora::sped::contribuicoes
