#include "support/nfse/provedor.h"

#include "base/arquivos.h"
#include "dfe/xml/texto_xml.h"
#include "support/dfe/juizes.h"

namespace velvora::test {

void ProvedorDeTeste::Preparar(nfse::TVEVaNFSe& componente) const
{
    nfse::TConfiguracoesNFSe& conf = componente.Configuracoes;
    InstalarCertificado(componente);
    conf.Geral.PathIniCidades = pasta_.Caminho("ini");
    conf.Geral.PathIniProvedor = pasta_.Caminho("ini");
    conf.Geral.UserWeb = "usuario";
    conf.Geral.SenhaWeb = "s3nh@&<";
    conf.Geral.Emitente = {
        "11.222.333/0001-81", "12345", "Oficina Velvora Ltda", "usuario", "s3nh@&<", "frase", "chave"};
    conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
}

void ProvedorDeTeste::Usar(nfse::TConfiguracoesNFSe& conf, const QString& provedor, const QString& secoes) const
{
    QString enderecos;
    for (const char* secao : {"URL_H", "URL_P"}) {
        enderecos += QString("[%1]\n").arg(secao);
        for (const char* chave :
             {"RecepcaoLoteRPS", "ConsultaSitLoteRPS", "ConsultaLoteRPS", "ConsultaNFSeRPS", "ConsultaNFSe",
              "CancelaNFSe", "GerarNFSe", "RecepcaoSincrono", "SubstituiNFSe", "AbrirSessao", "FecharSessao"})
            enderecos += QString("%1=%2\n").arg(chave, servidor_.Url(QString("/") + chave));
    }
    pasta_.Gravar("ini/Cidades.ini",
                  QString("[%1]\nNome=Araraquara\nUF=SP\nProvedor=%2\nNomeURL_H=hom\nNomeURL_P=prod\n")
                      .arg(kCidadeDoProvedor)
                      .arg(provedor)
                      .toUtf8());
    pasta_.Gravar("ini/" + provedor + ".ini", (enderecos + secoes).toUtf8());
    conf.Geral.SetCodigoMunicipio(kCidadeDoProvedor);
}

QByteArray TesteComProvedor::CorpoDoUltimoPedido() const
{
    return dfe::RetornarConteudoEntre(UltimoPedido(), "<soapenv:Body>", "</soapenv:Body>");
}

} // namespace velvora::test
