/*
 * Runs the tables of rules over one note and gathers the message of each broken rule in the order
 * of the calls; a broken rule does not stop those after it.
 */
#include "dfe/nfe/regras/regra.h"

namespace velvora::nfe {

QStringList PreverRejeicoes(const TNFe& nota, const TConfiguracoesNFe& configuracoes, const QDateTime& agora)
{
    using namespace regras;
    const Recepcao recepcao{configuracoes.WebServices.UFCodigo(), configuracoes.WebServices.Ambiente,
                            configuracoes.Geral.FormaEmissao, agora};
    QStringList rejeicoes;
    const auto conferir = [&](const Tabela& tabela) {
        for (const Regra& regra : tabela) {
            if (regra.violada)
                rejeicoes << regra.mensagem;
        }
    };

    conferir(DaIdentificacao(nota, recepcao));
    conferir(DasPartes(nota));
    // A note of neither model skips both tables but still goes through the others.
    if (nota.Ide.modelo == kModeloNFCe)
        conferir(DaNFCe(nota, recepcao));
    if (nota.Ide.modelo == kModeloNFe)
        conferir(DaNFe(nota, recepcao));
    for (const TautXML& autorizado : nota.autXML)
        conferir(DoAutorizado(autorizado));
    for (const TDet& item : nota.Det)
        conferir(DoItem(nota, item));
    conferir(DosTotais(nota));
    return rejeicoes;
}

} // namespace velvora::nfe
