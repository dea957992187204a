// The CT-e and CT-e OS services' answers held to what the published schemas say of each element read: every one of
// the CT-e's namespace, the root as well as a protocol's status or a registration's infEvento, one of each that the
// schema has once, and the receipt that was asked about. Each row comes from a valid answer changed in one way, and
// is read as before or refused at its line with nothing kept.
#include "base/arquivos.h"
#include "dfe/respostas_conferidas.h"
#include "respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace test::hostis;

// Given to the row builders beside kNs as the namespace an element must not have: a real one of
// the same portal, so that only an exact comparison tells the two apart.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
// Differs from kReciboCTe, the receipt asked about. The refusal of a batch's result is expected to
// quote this number.
constexpr const char* kOutroRecibo = "351000000000002";

// Gives these tests a suite of their own. The fixture's SetUp leaves one signed CT-e in the list,
// and its `chave` and `digest` are what the answers below are built from.
struct RespostasConferidas : RespostasDoCTe {};

TEST_F(RespostasConferidas, TheStatusOfTheServiceOfEachModel)
{
    const QByteArray resposta = Raiz("retConsStatServCte", 107, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>" +
                                         Tag("dhRetorno", "2024-03-15T12:00:00-03:00") + "<xObs>Janela</xObs>");
    // The answer is held to its schema before it goes into the SOAP envelope, so that each row
    // starts from a valid answer and differs by its own change alone.
    Valido(resposta, "retConsStatServCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteStatusServicoCTResult", resposta);
    // The text read ends in the average time. With <tMed> out of its place the answer is still
    // read, and that part falls from 3 to 0 while the other three stay. A row that expects a text
    // is therefore about a field the answer may lack.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsStatServCte", kNs, kNsNFe, "<cStat>107</cStat>", "<tMed>3</tMed>",
                         "107|SP_1|Motivo 107|3"),
        {CampoSoAbaixo(corpo, "<tMed>3</tMed>", "107|SP_1|Motivo 107|0")},
        LinhasForaDoNameSpace("the status", corpo, {}, "<cStat>", kNsNFe),
        LinhasForaDoNameSpace("the average time", corpo, {}, "<tMed>", kNsNFe),
        LinhasDeSegundos(corpo, {"<tMed>3</tMed>", Tag("dhRecbto", kMomento), "<xObs>Janela</xObs>",
                                 Tag("dhRetorno", "2024-03-15T12:00:00-03:00")}),
    });
    // The rows name nothing of the model, so they are built once and read under both; the model
    // has to be set before the service is called.
    for (const TModeloCTe modelo : {moCTe, moCTeOS}) {
        SCOPED_TRACE(modelo == moCTe ? "CT-e" : "CT-e OS");
        conf.Geral.ModeloDF = modelo;
        JulgarLido(linhas, [&] { return Status(); });
    }
}

TEST_F(RespostasConferidas, TheConsultationOfACTe)
{
    // The line break puts the protocol on a line after <cUF>, so that a refusal's line tells the
    // protocol from the fields of the root.
    const QByteArray resposta =
        Raiz("retConsSitCTe", 100, {}, "<cUF>35</cUF>\n" + kProtocolos.Prot(chave, 100, digest));
    Valido(resposta, "retConsSitCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteConsultaCTResult", resposta);
    // Consulta() reads the answer's status and protocol number, then the protocol's status and
    // key. Without the protocol in its place, "100|number|100|key" becomes "100||0|": the root's
    // own 100 remains and the rest is empty or zero. The protocol's status is looked for from
    // "<infProt" on because the root has a <cStat> before it.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsSitCTe", kNs, kNsNFe, "<cStat>100</cStat>", "<cUF>35</cUF>",
                         QString("100|%1|100|%2").arg(kProtocoloCTe, chave)),
        LinhasDaAssinatura(corpo, "</infProt>", kNs, kNsNFe, QString("100|%1|100|%2").arg(kProtocoloCTe, chave)),
        {CampoSoAbaixo(corpo, kProtocolos.Prot(chave, 100, digest), "100||0|")},
        LinhasForaDoNameSpace("the protocol", corpo, {}, "<protCTe ", kNsNFe),
        LinhasForaDoNameSpace("the protocol's infProt", corpo, {}, "<infProt ", kNsNFe),
        LinhasForaDoNameSpace("the protocol's status", corpo, "<infProt", "<cStat>", kNsNFe),
        LinhasDeSegundos(corpo, {"<cUF>35</cUF>", Tag("nProt", kProtocoloCTe)}),
    });
    JulgarLido(
        linhas,
        [&](const QByteArray& corpoDaLinha) {
            // Each row starts from a new signed CT-e, so a protocol taken by one row is not there
            // for the next. `chave` is not read again here: the answers keep the key from SetUp,
            // and the example has to give that same key each time.
            Novo();
            sefaz.Responder(corpoDaLinha);
        },
        [&] { return Consulta(); });
}

TEST_F(RespostasConferidas, TheReceiptOfABatchOfCTeOrCTeOS)
{
    // "RElHRVNU" holds the digest's place because the batch's CT-e is unsigned until it is sent;
    // ResponderAoLote puts the real value in when the request arrives.
    const QByteArray resposta = Raiz("retConsReciCTe", 104, Tag("nRec", kReciboCTe),
                                     "<cUF>35</cUF>\n" + kProtocolos.Prot(chave, 100, "RElHRVNU"));
    // The replacement is made on a copy, since replace() changes the array it is called on and
    // `resposta` must keep the mark for the rows.
    Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteRetRecepcaoResult", resposta);
    // Taken once and used for both models: changing the key or the receipt's number adds no line
    // break, so <nRec> stays on this line.
    const int linhaDoRecibo = LinhaDe(corpo, "<nRec>");
    const QByteArray deOutro = Trocar(corpo, Tag("nRec", kReciboCTe), Tag("nRec", kOutroRecibo));
    for (const bool os : {false, true}) {
        SCOPED_TRACE(os ? "CT-e OS" : "CT-e");
        // Sets the configuration's model as well as the list, so it must run before the rows are
        // judged. `modelo` and `chaveDoModelo` refer into `so`, which lives until the end of the
        // turn.
        const DoModelo so = SoOModelo(os);
        const TCTe& modelo = so.cte;
        const QByteArray& chaveDoModelo = so.chave;
        // The protocol must name the key of the CT-e being sent, so the fixture's key gives way to
        // this model's.
        const QByteArray doModelo = QByteArray(corpo).replace(chave, chaveDoModelo);
        // The text read is the CT-e's own outcome: 100 is the protocol's status, not the answer's
        // 104, and the last 1 says it was confirmed. The row of another receipt also carries this
        // model's key, so that the receipt is the only thing wrong in it.
        const std::vector<Linha> linhas = Juntas({
            {{"a valid answer", doModelo, Lido(QString("100|%1|1").arg(kProtocoloCTe))},
             {"the result of another receipt", QByteArray(deOutro).replace(chave, chaveDoModelo),
              RecusaNa(linhaDoRecibo, kOutroRecibo)},
             ExigidoSoAbaixo(doModelo, "<cStat>104</cStat>")},
            LinhasDosNameSpaces(doModelo, "retConsReciCTe", kNs, kNsNFe, "<cUF>35</cUF>",
                                QString("100|%1|1").arg(kProtocoloCTe)),
            LinhasDaRaizForaDoNameSpace(doModelo, "retConsReciCTe", kNs, kNsNFe),
            LinhasForaDoNameSpace("the receipt", doModelo, {}, "<nRec>", kNsNFe),
            LinhasForaDoNameSpace("the protocol's infProt", doModelo, {}, "<infProt ", kNsNFe),
            LinhasForaDoNameSpace("the protocol's status", doModelo, "<infProt", "<cStat>", kNsNFe),
            LinhasDeSegundos(doModelo, {Tag("nRec", kReciboCTe), "<cUF>35</cUF>"}),
        });
        // The model goes along because each row clears the list and adds it again, unsigned.
        JulgarOLote(linhas, modelo);
    }
    // The batch's own answer, which gives the receipt to ask about.
    const QByteArray recebido =
        RetornoCTe("retEnviCte", 103,
                   "<infRec>" + Tag("nRec", kReciboCTe) + Tag("dhRecbto", kMomento) + "<tMed>1</tMed></infRec>")
            .replace("<cUF>35</cUF>", "");
    // This answer says 103, yet a valid row reads "100|number|1": once the batch is received, its
    // receipt is asked about, and the text comes from that second answer.
    const std::vector<Linha> doLote = Juntas({
        {{"a valid answer to the batch", recebido, Lido(QString("100|%1|1").arg(kProtocoloCTe))},
         ExigidoSoAbaixo(recebido, "<cStat>103</cStat>")},
        LinhasDosNameSpaces(recebido, "retEnviCte", kNs, kNsNFe, "<tMed>1</tMed>",
                            QString("100|%1|1").arg(kProtocoloCTe)),
        LinhasDaRaizForaDoNameSpace(recebido, "retEnviCte", kNs, kNsNFe),
        LinhasForaDoNameSpace("the receipt's group", recebido, {}, "<infRec>", kNsNFe),
        LinhasForaDoNameSpace("the receipt", recebido, {}, "<nRec>", kNsNFe),
        LinhasDeSegundos(recebido, {Tag("nRec", kReciboCTe), "<tMed>1</tMed>", Tag("dhRecbto", kMomento)}),
    });
    // The loop above ends with the CT-e OS, and the rows below send the example CT-e.
    conf.Geral.ModeloDF = moCTe;
    // JulgarOLote does not serve here, as it varies the receipt's result; these rows vary the
    // answer before it and keep the result valid.
    Julgar(
        doLote,
        [&](const QByteArray& recebidoDaLinha) {
            // The receipt's result answers whatever is not queued, so that a batch refused leaves nothing queued.
            componente.Conhecimentos.Clear();
            // The pointer is taken again because Clear() dropped the item it pointed to, and both
            // readers below go through it.
            conhecimento = &Adicionar();
            // Emptied so that a protocol stored by an earlier row is not counted as this one's.
            ApagarTudo(pasta.Caminho());
            Responder("cteRecepcaoLoteResult", recebidoDaLinha);
            // The digest is read inside the function, when the request comes, as there is no
            // signature yet at this point. `corpo` is captured by value because the function is
            // called after this one has returned.
            sefaz.ResponderSempreCom([this, corpo](const PedidoHttp&) {
                return RespostaRoteirizada{QByteArray(corpo).replace(
                    "RElHRVNU", componente.Conhecimentos[0].CTe.signature.DigestValue.toUtf8())};
            });
        },
        [&] { return Autorizacao(); },
        [&] {
            // What must stay the same on a refusal: the files holding a protocol, the CT-e's
            // status and whether it is confirmed.
            return OsQueTem(pasta.Caminho(), "<prot") +
                   QString("|%1|%2").arg(conhecimento->CTe.procCTe.cStat).arg(conhecimento->Confirmado());
        });

    // The receipt asked about by itself: another one's result is refused naming its number.
    JulgarLido({{"a valid answer", corpo, Lido("104|" + QString(kReciboCTe))},
                {"the result of another receipt", deOutro, RecusaNa(linhaDoRecibo, "<nRec> dá o recibo")}},
               [&] {
                   // The number asked about is set before the call, as the answer's <nRec> is
                   // compared with it. The 104 read here is the answer's own status, not a
                   // protocol's.
                   servicos.Recibo.Recibo = kReciboCTe;
                   servicos.Recibo.Executar();
                   return QString("%1|%2").arg(servicos.Recibo.cStat).arg(servicos.Recibo.CTeRetorno.nRec);
               });
}

TEST_F(RespostasConferidas, TheAnswerToAnEvent)
{
    // The key, type 110110 and sequence 1 are those of the correction that ResponderACorrecao puts
    // in the lot. With other values each row would be refused for that, whatever its own change.
    const QByteArray resposta =
        "<retEventoCTe xmlns=\"" + QByteArray(kNs) +
        R"(" versao="3.00">)"
        "\n<infEvento Id=\"ID135240000000777\"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>"
        "<cStat>135</cStat><xMotivo>Evento 135</xMotivo>" +
        Tag("chCTe", chave) + "<tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento>" +
        "<nSeqEvento>1</nSeqEvento>" + Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEventoCTe) +
        "</infEvento></retEventoCTe>";
    Valido(resposta, "retEventoCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteRecepcaoEventoResult", resposta);
    // The whole infEvento, from its opening tag with the Id to its end, is what gets moved. The
    // refusal is then expected at the root's line, as the root is the element that lacks it.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe))},
         ExigidoSoAbaixo(corpo, "<infEvento" + Entre(corpo, "<infEvento", "</infEvento>") + "</infEvento>",
                         LinhaDe(corpo, "<retEventoCTe"))},
        LinhasDosNameSpaces(corpo, "retEventoCTe", kNs, kNsNFe, "<cOrgao>35</cOrgao>",
                            QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe)),
        LinhasDaAssinatura(corpo, "</infEvento>", kNs, kNsNFe, QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe)),
        LinhasDaRaizForaDoNameSpace(corpo, "retEventoCTe", kNs, kNsNFe),
        LinhasForaDoNameSpace("the registration's infEvento", corpo, {}, "<infEvento ", kNsNFe),
        LinhasForaDoNameSpace("the registration's status", corpo, {}, "<cStat>", kNsNFe),
        LinhasDeSegundos(corpo, {"<cOrgao>35</cOrgao>", "<xEvento>Carta de Correcao</xEvento>",
                                 Tag("nProt", kProtocoloDoEventoCTe), Tag("dhRegEvento", kMomento)}),
    });
    // Refers to the lot and not to its event: every row clears the lot and adds a new event, which
    // would leave a reference to the old one dangling.
    const std::deque<TEventoDoLote>& lote = componente.EventoCTe.Evento;
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderACorrecao(corpoDaLinha); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(lote.at(0).RetInfEvento.cStat); });
}

TEST_F(RespostasConferidas, TheInutilisationOfARange)
{
    // Counting from the root, infInut and the status are on the second line, and the year, the
    // range and the protocol's number on the third, so refusals of the one and the other give
    // different lines.
    const QByteArray resposta = "<retInutCTe xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">\n" +
                                "<infInut><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cStat>102</cStat>"
                                "<xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF>\n<ano>24</ano>"
                                "<CNPJ>11222333000181</CNPJ><mod>57</mod><serie>1</serie><nCTIni>10</nCTIni>"
                                "<nCTFin>12</nCTFin>" +
                                Tag("dhRecbto", kMomento) + Tag("nProt", kProtocoloCTe) + "</infInut></retInutCTe>";
    Valido(resposta, "retInutCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteInutilizacaoCTResult", resposta);
    // An answer without the protocol's number in its place is still read, as "102|", whereas one
    // without infInut is refused at the root's line.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("102|%1").arg(kProtocoloCTe))},
         CampoSoAbaixo(corpo, Tag("nProt", kProtocoloCTe), "102|"),
         ExigidoSoAbaixo(corpo, "<infInut>" + Entre(corpo, "<infInut>", "</infInut>") + "</infInut>",
                         LinhaDe(corpo, "<retInutCTe"))},
        LinhasDosNameSpaces(corpo, "retInutCTe", kNs, kNsNFe, "<nCTIni>10</nCTIni>",
                            QString("102|%1").arg(kProtocoloCTe)),
        LinhasDaRaizForaDoNameSpace(corpo, "retInutCTe", kNs, kNsNFe),
        LinhasForaDoNameSpace("the answer's infInut", corpo, {}, "<infInut>", kNsNFe),
        LinhasForaDoNameSpace("the status", corpo, {}, "<cStat>", kNsNFe),
        LinhasForaDoNameSpace("the protocol's number", corpo, {}, "<nProt>", kNsNFe),
        LinhasDeSegundos(corpo, {Tag("nProt", kProtocoloCTe), "<nCTIni>10</nCTIni>", Tag("dhRecbto", kMomento)}),
    });
    // The request matches the answer: year 2024 for <ano>24, series 1, numbers 10 to 12.
    JulgarLido(linhas, [&] {
        componente.Inutilizar(kCnpjDaTransportadora, "Numeros pulados na serie", {2024, 1, 10, 12});
        return QString("%1|%2").arg(servicos.Inutilizacao.cStat).arg(servicos.Inutilizacao.Protocolo);
    });
}

TEST_F(RespostasConferidas, TheDistributionOfDocuments)
{
    // Written out in full because Raiz() gives version 3.00, and this layout is 1.00.
    const QByteArray resposta = QByteArray("<retDistDFeInt xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>137</cStat>"
                                "<xMotivo>Nenhum documento localizado</xMotivo>"
                                "<dhResp>2024-03-15T10:31:00</dhResp>\n<ultNSU>" +
                                kUltNSU + "</ultNSU><maxNSU>" + kUltNSU + "</maxNSU></retDistDFeInt>";
    Valido(resposta, "retDistDFeInt_v1.00");
    const QByteArray corpo = RespostaSoap("cteDistDFeInteresseResult", resposta);
    // Must be spelt exactly as in the answer above, as the rows find the element by this text.
    const QByteArray ultimo = "<ultNSU>" + QByteArray(kUltNSU) + "</ultNSU>";
    // The valid text is the last NSU and, for an answer that brings no documents, 0. Without
    // <ultNSU> in its place the refusal is expected at the root's line, one above the element's
    // own.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("%1|0").arg(kUltNSU))},
         ExigidoSoAbaixo(corpo, ultimo, LinhaDe(corpo, "<retDistDFeInt"))},
        LinhasDosNameSpaces(corpo, "retDistDFeInt", kNs, kNsNFe, ultimo, QString("%1|0").arg(kUltNSU)),
        LinhasDaRaizForaDoNameSpace(corpo, "retDistDFeInt", kNs, kNsNFe),
        LinhasForaDoNameSpace("the last number", corpo, {}, "<ultNSU>", kNsNFe),
        LinhasDeSegundos(corpo, {ultimo, "<dhResp>2024-03-15T10:31:00</dhResp>"}),
    });
    // Both copies of the last distribution are emptied before each row, so a number left by the
    // row before cannot pass for one just read. The function for documents returns an empty text,
    // as there are none to describe.
    JulgarLido(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderADistribuicao(corpoDaLinha); },
        [&] { return Distribuir([](const TdocZip&) { return QString(); }); });
}

} // namespace
} // namespace velvora::cte
