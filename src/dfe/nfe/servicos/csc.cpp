/*
 * Sends one request about the NFC-e security codes and judges the answer by its status, hiding the
 * codes in every copy before the base class saves it.
 */
#include "dfe/nfe/servicos/csc.h"

namespace velvora::nfe {

void TAdministrarCSCNFCe::Clear()
{
    TNFeWebService::Clear();
    retAdmCSCNFCe = {};
}

void TAdministrarCSCNFCe::DefinirDadosMsg()
{
    TAdmCSCNFCe pedido{{}, indOP, RaizCNPJ, idCsc, codigoCsc};
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

bool TAdministrarCSCNFCe::LerResposta()
{
    // Both ends count: 150 and 153 are successes, 149 and 154 are not.
    constexpr int kPrimeiroSucesso = 150, kUltimoSucesso = 153;
    Anotar(retAdmCSCNFCe.LerXml(Resposta()), retAdmCSCNFCe);
    return cStat >= kPrimeiroSucesso && cStat <= kUltimoSucesso;
}

void TAdministrarCSCNFCe::GravarCopia(const QString& nome, const QByteArray& conteudo)
{
    TNFeWebService::GravarCopia(nome, OcultarCSC(conteudo));
}

QString TAdministrarCSCNFCe::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nAmbiente: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n",
                     {versao, tpAmb, cStat, xMotivo});
}

} // namespace velvora::nfe
