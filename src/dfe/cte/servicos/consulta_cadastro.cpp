#include "dfe/cte/servicos/consulta_cadastro.h"

#include "base/datas.h"
#include "base/uf.h"
#include "dfe/cte/componente.h"
#include "dfe/validadores.h"

namespace velvora::cte {

TCTeConsultaCadastro::TCTeConsultaCadastro(TVEVaCTe& dono) : TCTeWebService(dono, catalogo::kConsultaCadastro)
{
    HeaderElement = "nfeCabecMsg";
    BodyElement = "nfeDadosMsg";
}

void TCTeConsultaCadastro::Identificar(QString& campo, const QString& numero)
{
    if (!numero.isEmpty())
        ie_ = cnpj_ = cpf_ = QString();
    campo = numero;
}

void TCTeConsultaCadastro::Clear()
{
    TCTeWebService::Clear();
    RetConsCad = {};
}

void TCTeConsultaCadastro::DefinirURL()
{
    if (UF.isEmpty())
        UF = ConfiguracoesCTe.WebServices.UF;
    Localizar(ConfiguracoesCTe.Geral.ModeloDF, UF, ConfiguracoesCTe.WebServices.Ambiente, VersaoConfigurada());
}

void TCTeConsultaCadastro::DefinirServicoEAction()
{
    Servico = QString(kFamiliaNFe.NameSpace) + "/wsdl/CadConsultaCadastro2";
    SoapAction = Servico;
}

void TCTeConsultaCadastro::DefinirDadosMsg()
{
    TConsCad pedido{{}, UF, ie_, cnpj_, cpf_};
    Preparar(pedido);
    pedido.GerarXML();
    DadosMsg = pedido.Xml();
}

QByteArray TCTeConsultaCadastro::GerarUFSoap()
{
    return ElementoUF(CodigoUF(UF));
}

bool TCTeConsultaCadastro::LerResposta()
{
    constexpr int kUmaOcorrencia = 111, kVariasOcorrencias = 112;
    Anotar(RetConsCad.LerXML(Resposta()), RetConsCad);
    return cStat == kUmaOcorrencia || cStat == kVariasOcorrencias;
}

QString TCTeConsultaCadastro::GerarMsgLog()
{
    return Preencher("Versão Layout: %s \r\nVersão Aplicativo: %s \r\nStatus Código: %s \r\nStatus Descrição: %s \r\n"
                     "UF: %s \r\nConsulta: %s \r\n",
                     {versao, verAplic, cStat, xMotivo, CodigoParaUF(cUF), FormatarDataHora(RetConsCad.dhCons)});
}

} // namespace velvora::cte
