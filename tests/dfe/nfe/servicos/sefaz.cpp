#include "sefaz.h"

#include "base/texto.h"

#include <QDirIterator>

namespace velvora::test {
namespace {

constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";

QString TabelaDeServicos(const ServidorHttp& sefaz)
{
    QString tabela;
    for (const QString secao : {"NFe_SP_H", "NFCe_SP_H", "NFe_BA_H", "NFe_AN_H", "NFe_SVC-AN_H"}) {
        tabela += '[' + secao + "]\nURL-QRCode=https://qrcode.invalid/consulta\n";
        for (const QString chave :
             {"NfeStatusServico_3.10", "NfeAutorizacao_3.10", "NfeRetAutorizacao_3.10", "NfeRecepcao_2.00",
              "NfeRetRecepcao_2.00", "NfeConsultaProtocolo_3.10", "NfeInutilizacao_3.10", "NfeConsultaCadastro_2.00",
              "RecepcaoEvento_1.00", "NfeConsultaDest_1.01", "NfeDownloadNF_1.00", "AdministrarCSCNFCe_1.00",
              "NFeDistribuicaoDFe_1.01"})
            tabela += chave + '=' + sefaz.Url('/' + secao + '/' + chave.section('_', 0, 0)) + '\n';
    }
    return tabela;
}

} // namespace

QByteArray Tag(const QByteArray& nome, const QString& valor)
{
    return '<' + nome + '>' + EscaparXml(valor).toUtf8() + "</" + nome + '>';
}

QByteArray Retorno(const QByteArray& raiz, int cStat, const QByteArray& campos)
{
    return '<' + raiz + R"( xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10">)" +
           "<tpAmb>2</tpAmb><verAplic>SP_1</verAplic>" + Tag("cStat", QString::number(cStat)) +
           Tag("xMotivo", QString("Motivo %1").arg(cStat)) + "<cUF>35</cUF>" + campos + "</" + raiz + '>';
}

QByteArray ProtNFe(const QString& chave, int cStat, const QString& digest)
{
    return R"(<protNFe versao="3.10"><infProt><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>)" + Tag("chNFe", chave) +
           Tag("dhRecbto", kMomento) + Tag("nProt", kProtocolo) + Tag("digVal", digest) +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Uso <%1> & tal").arg(cStat)) +
           "</infProt></protNFe>";
}

QByteArray RetEvento(const QString& chave, int cStat, const QString& tipo, int sequencia)
{
    return R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chNFe", chave) + Tag("tpEvento", tipo) + Tag("nSeqEvento", QString::number(sequencia)) +
           Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
}

QByteArray Compactado(const QByteArray& xml)
{
    return Executar("gzip", {"-c"}, xml).saida.toBase64();
}

void TesteComSefaz::SetUp()
{
    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/nfe");
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published NF-e schemas are not beside the repository";
    InstalarCertificado(componente);
    conf.WebServices.Params = TabelaDeServicos(sefaz);
    conf.WebServices.TimeZoneConf = {dfe::tzManual, "-03:00"};
}

void TesteComSefaz::Responder(const QByteArray& resultado, const QByteArray& documento)
{
    sefaz.Responder(RespostaSoap(resultado, documento));
}

void TesteComSefaz::ResponderDepois(const QByteArray& resultado, std::function<QByteArray()> documento)
{
    sefaz.ResponderCom([=](const PedidoHttp&) { return RespostaRoteirizada{RespostaSoap(resultado, documento())}; });
}

void TesteComSefaz::ReceberLote()
{
    Responder("nfeAutorizacaoLoteResult",
              Retorno("retEnviNFe", 103, "<infRec>" + Tag("nRec", kRecibo) + "<tMed>1</tMed></infRec>"));
}

void TesteComSefaz::ProcessarLote(std::vector<int> situacoes)
{
    ResponderDepois("nfeRetAutorizacaoResult", [=, this] {
        QByteArray protocolos;
        for (size_t i = 0; i < situacoes.size(); ++i) {
            const nfe::NotaFiscal& nota = componente.NotasFiscais[i];
            protocolos.prepend(ProtNFe(nota.NumID(), situacoes[i], nota.NFe.signature.DigestValue));
        }
        return Retorno("retConsReciNFe", 104, Tag("nRec", kRecibo) + protocolos);
    });
}

void TesteComSefaz::ResponderConsulta(const nfe::NotaFiscal& nota, int cStat, const QByteArray& eventos)
{
    Responder(
        "nfeConsultaNF2Result",
        Retorno("retConsSitNFe", cStat,
                Tag("chNFe", nota.NumID()) + ProtNFe(nota.NumID(), 100, nota.NFe.signature.DigestValue) + eventos));
}

void TesteComSefaz::ResponderEventos(const QByteArray& registros, int cStat)
{
    Responder("nfeRecepcaoEventoResult", Retorno("retEnvEvento", cStat, registros));
}

nfe::NotaFiscal& TesteComSefaz::Adicionar(nfe::TNFe modelo, int numero)
{
    nfe::NotaFiscal& nota = componente.NotasFiscais.Add();
    nota.NFe = std::move(modelo);
    nota.NFe.Ide.nNF = numero;
    nota.GerarXML();
    return nota;
}

nfe::NotaFiscal& TesteComSefaz::Autorizada()
{
    nfe::NotaFiscal& nota = Adicionar();
    ReceberLote();
    ProcessarLote({100});
    componente.Enviar(1);
    return nota;
}

void TesteComSefaz::TratarErros()
{
    componente.OnGerarLog = [this](const QString& texto) {
        if (texto.startsWith("ERRO: "))
            erros << texto;
        return true;
    };
}

QByteArray TesteComSefaz::UltimaAcao() const
{
    const PedidoHttp pedido = sefaz.Pedidos().back();
    const QByteArray cabecalhos = pedido.Cabecalhos.value("soapaction") + '"' + pedido.Cabecalhos.value("content-type");
    return dfe::RetornarConteudoEntre(cabecalhos, "/wsdl/", "\"");
}

QByteArray TesteComSefaz::Salvo(const QString& nome) const
{
    return LerArquivo(pasta.Caminho("Docs/" + nome));
}

QStringList TesteComSefaz::Arquivos() const
{
    QStringList nomes;
    for (QDirIterator arquivo(pasta.Caminho(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         arquivo.hasNext();)
        nomes << QDir(pasta.Caminho()).relativeFilePath(arquivo.next());
    return nomes;
}

} // namespace velvora::test
