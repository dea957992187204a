// The NF-e services' answers in the forms that XML makes equal to a valid plain answer: other envelopes, the
// namespace declared above the root or under other prefixes, comments, white space, references and CDATA. Each form
// reads exactly what the plain answer reads, through the component and the loopback authority.
#include "dfe/formas_equivalentes.h"
#include "dfe/nfe/texto_de_notas.h"
#include "sefaz.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::formas;

constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kMomento = "2024-03-15T10:31:00-03:00";
constexpr const char* kUltNSU = "000000000000041";

const hostis::Protocolos kProtocolos{"NFe", "4.00", "ID135240000000001", kProtocolo};

QByteArray Raiz(const QByteArray& raiz, int cStat, const QByteArray& meio, const QByteArray& fim,
                const QByteArray& versao = "4.00")
{
    return '<' + raiz + " xmlns=\"" + kNs + "\" versao=\"" + versao + "\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>" +
           meio + Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Motivo %1").arg(cStat)) + fim + "</" +
           raiz + '>';
}

std::vector<Linha> Formas(const QByteArray& resultado, const QByteArray& resposta, const QString& lido)
{
    return formas::Formas(resultado, resposta, kNs, "nfeCabecMsg", lido);
}

struct FormasEquivalentes : TesteComSefaz {
    void SetUp() override
    {
        TesteComSefaz::SetUp();
        if (IsSkipped())
            return;
        conf.Geral.Salvar = false;
        conf.WebServices.Salvar = false;
        nota = &Adicionar();
        nota->Assinar();
        chave = nota->NumID().toUtf8();
        digest = nota->NFe.signature.DigestValue.toUtf8();
    }

    void Valido(const QByteArray& resposta, const QString& schema)
    {
        ASSERT_TRUE(XmllintAceita(resposta, Schema(schema)));
    }

    NotaFiscal* nota = nullptr;
    QByteArray chave, digest;
};

TEST_F(FormasEquivalentes, TheStatusOfTheService)
{
    const QByteArray resposta =
        Raiz("retConsStatServ", 107, {}, "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>");
    Valido(resposta, "retConsStatServ_v4.00");
    hostis::Julgar(
        Formas("nfeStatusServicoNF2Result", resposta, "107|SP_1|Motivo 107|3"),
        [&](const QByteArray& corpo) { sefaz.Responder(corpo); },
        [&] {
            servicos.StatusServico.Executar();
            const auto& s = servicos.StatusServico;
            return QString("%1|%2|%3|%4").arg(s.cStat).arg(s.verAplic, s.xMotivo).arg(s.TMed);
        },
        [&] { return hostis::Guardado(pasta.Caminho()); });
}

TEST_F(FormasEquivalentes, TheConsultationOfANote)
{
    const QByteArray resposta =
        Raiz("retConsSitNFe", 100, {},
             "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave) + kProtocolos.Prot(chave, 100, digest));
    Valido(resposta, "retConsSitNFe_v4.00");
    hostis::Julgar(
        Formas("nfeConsultaNF2Result", resposta, QString("100|%1|100|%2").arg(kProtocolo, chave)),
        [&](const QByteArray& corpo) {
            componente.NotasFiscais.Clear();
            nota = &Adicionar();
            nota->Assinar();
            sefaz.Responder(corpo);
        },
        [&] {
            servicos.Consulta.SetNFeChave(QString(chave));
            servicos.Consulta.Executar();
            const TNFeConsulta& c = servicos.Consulta;
            return QString("%1|%2|%3|%4").arg(c.cStat).arg(c.Protocolo).arg(c.protNFe.cStat).arg(c.protNFe.chNFe);
        },
        [&] { return hostis::Guardado(pasta.Caminho()); });
}

TEST_F(FormasEquivalentes, TheReceiptOfABatch)
{
    const QByteArray recebido = Raiz("retEnviNFe", 103, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                         "<tMed>1</tMed></infRec>");
    const QByteArray resposta =
        Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo),
             "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + kProtocolos.Prot(chave, 100, "DIGEST"));
    Valido(QByteArray(resposta).replace("DIGEST", digest), "retConsReciNFe_v4.00");
    hostis::Julgar(
        Formas("nfeRetAutorizacaoResult", resposta, QString("100|%1|1").arg(kProtocolo)),
        [&](const QByteArray& corpo) {
            componente.NotasFiscais.Clear();
            nota = &Adicionar();
            hostis::ApagarTudo(pasta.Caminho());
            Responder("nfeAutorizacaoLoteResult", recebido);
            sefaz.ResponderCom([this, corpo](const PedidoHttp&) {
                return RespostaRoteirizada{
                    QByteArray(corpo).replace("DIGEST", componente.NotasFiscais[0].NFe.signature.DigestValue.toUtf8())};
            });
        },
        [&] {
            componente.Enviar(1);
            return QString("%1|%2|%3")
                .arg(nota->NFe.procNFe.cStat)
                .arg(nota->NFe.procNFe.nProt)
                .arg(nota->Confirmada());
        },
        [&] { return hostis::OsQueTem(pasta.Caminho(), "<prot"); });
}

TEST_F(FormasEquivalentes, TheAnswerToAnEvent)
{
    const QByteArray registro =
        R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)"
        "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo>" +
        Tag("chNFe", chave) +
        "<tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento><nSeqEvento>1</nSeqEvento>" +
        Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
    const QByteArray resposta = QByteArray("<retEnvEvento xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                                "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>" +
                                registro + "</retEnvEvento>";
    Valido(resposta, "retEnvEvento_v1.00");
    std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
    hostis::Julgar(
        Formas("nfeRecepcaoEventoResult", resposta, QString("135|%1|110110|1").arg(kProtocoloDoEvento)),
        [&](const QByteArray& corpo) {
            lote.clear();
            TInfEvento& evento = lote.emplace_back().InfEvento;
            evento.tpEvento = teCCe;
            evento.chNFe = QString(chave);
            evento.nSeqEvento = 1;
            evento.dhEvento = relogio.Agora();
            evento.detEvento = {.xCorrecao = kJustificativa};
            sefaz.Responder(corpo);
        },
        [&] {
            componente.EnviarEvento(1);
            const TRetInfEvento& r = lote.at(0).RetInfEvento;
            return QString("%1|%2|%3|%4").arg(r.cStat).arg(r.nProt, ParaCodigo(r.tpEvento)).arg(r.nSeqEvento);
        },
        [&] { return hostis::Guardado(pasta.Caminho()); });
}

TEST_F(FormasEquivalentes, TheDistributionOfDocuments)
{
    const QByteArray resumo = "<resNFe xmlns=\"" + QByteArray(kNs) + "\" versao=\"1.01\">" + Tag("chNFe", chave) +
                              "<CNPJ>11444777000161</CNPJ><xNome>Fornecedor A</xNome><IE>110042490114</IE>" +
                              Tag("dhEmi", kMomento) + "<tpNF>1</tpNF><vNF>7.50</vNF>" + Tag("dhRecbto", kMomento) +
                              Tag("nProt", kProtocolo) + "<cSitNFe>1</cSitNFe></resNFe>";
    Valido(resumo, "resNFe_v1.01");
    const QByteArray processada = "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"4.00\">" +
                                  ElementoNFe(nota->XMLAssinado()) + kProtocolos.Prot(chave, 100, digest) +
                                  "</nfeProc>";
    const auto resposta = [](const QByteArray& documentos) {
        return QByteArray("<retDistDFeInt xmlns=\"") + kNs +
               "\" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>138</cStat>"
               "<xMotivo>Documento localizado</xMotivo>" +
               Tag("dhResp", kMomento) + "<ultNSU>" + kUltNSU + "</ultNSU><maxNSU>" + kUltNSU +
               "</maxNSU><loteDistDFeInt>" + documentos + "</loteDistDFeInt></retDistDFeInt>";
    };
    const QByteArray comResumo = resposta(DocZip(kUltNSU, "resNFe_v1.01.xsd", resumo));
    Valido(comResumo, "retDistDFeInt_v1.01");
    std::vector<Linha> linhas =
        Formas("nfeDistDFeInteresseResult", comResumo, QString("%1|1|%2|7.5|Fornecedor A").arg(kUltNSU, chave));
    for (Linha& linha : Formas("nfeDistDFeInteresseResult", resposta(DocZip(kUltNSU, "procNFe_v4.00.xsd", processada)),
                               QString("%1|1|%2|10|Comercial Exemplo Ltda").arg(kUltNSU, chave))) {
        linha.caso += ", with a processed note";
        linhas.push_back(std::move(linha));
    }
    const auto formasDe = [&](const QByteArray& documento, const QByteArray& schema, const QByteArray& campo,
                              const QString& lido) {
        // The example note is of an earlier layout than the published processed note's schema, which then does
        // not cover it; where the schema covers the plain document, it covers each form.
        const QString arquivo = Schema(schema.first(schema.indexOf(".xsd")));
        const bool coberto = XmllintAceita(documento, arquivo);
        for (auto& [caso, forma] : FormasDoDocumento(documento, kNs, campo)) {
            if (coberto) {
                EXPECT_TRUE(XmllintAceita(forma, arquivo)) << caso;
            }
            linhas.push_back({"the document: " + caso,
                              RespostaSoap("nfeDistDFeInteresseResult", resposta(DocZip(kUltNSU, schema, forma))),
                              Lido(lido)});
        }
    };
    formasDe(resumo, "resNFe_v1.01.xsd", "xNome", QString("%1|1|%2|7.5|Fornecedor A").arg(kUltNSU, chave));
    formasDe(processada, "procNFe_v4.00.xsd", {}, QString("%1|1|%2|10|Comercial Exemplo Ltda").arg(kUltNSU, chave));
    TRetDistDFeInt& retorno = servicos.DistribuicaoDFe.retDistDFeInt;
    hostis::Julgar(
        linhas,
        [&](const QByteArray& corpo) {
            retorno = {};
            sefaz.Responder(corpo);
        },
        [&] {
            componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "40");
            if (retorno.docZip.empty())
                return QString("%1|0").arg(retorno.ultNSU);
            const TdocZip& d = retorno.docZip[0];
            return QString("%1|%2|%3|%4|%5")
                .arg(retorno.ultNSU)
                .arg(retorno.docZip.size())
                .arg(d.resNFe.chNFe)
                .arg(d.resNFe.vNF.ToDouble())
                .arg(d.resNFe.xNome);
        },
        [&] { return hostis::Guardado(pasta.Caminho()); });
}

// A download carries the processed note packed; what is stored from each form is what the plain answer stores.
TEST_F(FormasEquivalentes, TheDownloadOfANote)
{
    conf.Arquivos.Salvar = false;
    componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
    componente.DownloadNFe.Download.Chaves = QStringList{QString(chave)};
    const QByteArray processada = "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.10\">" +
                                  ElementoNFe(nota->XMLAssinado()) + kProtocolos.Prot(chave, 100, digest) +
                                  "</nfeProc>";
    const QByteArray resposta = Raiz("retDownloadNFe", 139, {},
                                     Tag("dhResp", kMomento) + "<retNFe>" + Tag("chNFe", chave) + "<cStat>140</cStat>" +
                                         Tag("procNFeZip", Compactado(processada)) + "</retNFe>",
                                     "1.00");
    const auto baixar = [&] {
        hostis::ApagarTudo(pasta.Caminho());
        const bool baixou = componente.Download();
        return QString("%1|%2").arg(baixou).arg(hostis::Guardado(pasta.Caminho()));
    };
    sefaz.Responder(RespostaSoap("nfeDownloadNFResult", resposta));
    const QString lido = baixar();
    ASSERT_TRUE(lido.contains("-nfe.xml")) << lido.toStdString();
    hostis::Julgar(
        Formas("nfeDownloadNFResult", resposta, lido), [&](const QByteArray& corpo) { sefaz.Responder(corpo); }, baixar,
        [] { return QString(); });
}

} // namespace
} // namespace velvora::nfe
