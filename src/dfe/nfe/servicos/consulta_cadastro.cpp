#include "dfe/nfe/servicos/consulta_cadastro.h"

#include "base/datas.h"
#include "base/uf.h"
#include "dfe/validadores.h"

namespace velvora::nfe {

void TNFeConsultaCadastro::Identificar(QString& campo, const QString& numero)
{
    if (!numero.isEmpty())
        ie_ = cnpj_ = cpf_ = QString();
    campo = numero;
}

void TNFeConsultaCadastro::Clear()
{
    TNFeWebService::Clear();
    RetConsCad = {};
}

void TNFeConsultaCadastro::DefinirURL()
{
    if (UF.isEmpty())
        UF = ConfiguracoesNFe.WebServices.UF;
    Localizar(DestinoConfigurado(UF));
}

void TNFeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad pedido{{}, UF, ie_, cnpj_, cpf_};
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

QByteArray TNFeConsultaCadastro::GerarUFSoap()
{
    return ElementoUF(CodigoUF(UF));
}

bool TNFeConsultaCadastro::LerResposta()
{
    constexpr int kUmaOcorrencia = 111, kVariasOcorrencias = 112;
    Anotar(RetConsCad.LerXML(Resposta()), RetConsCad);
    return cStat == kUmaOcorrencia || cStat == kVariasOcorrencias;
}

QString TNFeConsultaCadastro::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n"
                     "UF: %s \r\nConsulta: %s \r\n",
                     {versao, verAplic, cStat, xMotivo, CodigoParaUF(cUF), FormatarDataHora(RetConsCad.dhCons)});
}

} // namespace velvora::nfe
