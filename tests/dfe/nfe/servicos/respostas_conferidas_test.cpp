// The NF-e and NFC-e services' answers held to what the published schemas say of each element read: every one of the
// NF-e's namespace, the root as well as a protocol's status or a registration's infEvento, one of each that the
// schema has once, and the receipt that was asked about. Each row comes from a valid answer changed in one way, and
// is read as before or refused at its line with nothing kept.
#include "dfe/respostas_conferidas.h"
#include "respostas.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

// The same address as kNs but for its last segment, so the rows that move an element into it
// differ from a valid answer by the namespace alone.
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
// Takes the place of kRecibo inside nRec, so that the answer stays well formed and only the number
// tells that it belongs to another batch.
constexpr const char* kOutroRecibo = "351000000000002";

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct RespostasConferidas : RespostasDaNFe {};

// The rows are built once and judged for both models, since nothing in the answer or in the
// expected text depends on the model.
TEST_F(RespostasConferidas, TheStatusOfTheServiceOfEachModel)
{
    // Of these fields, tMed is the one that shows in the expected text; the others are there for
    // the rows that change or repeat them.
    const QByteArray resposta = Raiz("retConsStatServ", 107, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>" +
                                         Tag("dhRetorno", "2024-03-15T12:00:00-03:00") + "<xObs>Janela</xObs>");
    // The bare answer is held to its schema before it is wrapped in SOAP and before any row
    // changes it, so a refusal further down comes from the row's change and not from a mistake in
    // this text.
    Valido(resposta, "retConsStatServ_v4.00");
    const QByteArray corpo = RespostaSoap("nfeStatusServicoNF2Result", resposta);
    // The expected text reads status, application, reason and average time. A tMed that is not in
    // its own place does not refuse the answer: the reading goes from "107|SP_1|Motivo 107|3" to
    // "107|SP_1|Motivo 107|0", the field keeping its zero.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsStatServ", kNs, kNsCTe, "<cStat>107</cStat>", "<tMed>3</tMed>",
                         "107|SP_1|Motivo 107|3"),
        {CampoSoAbaixo(corpo, "<tMed>3</tMed>", "107|SP_1|Motivo 107|0")},
        LinhasForaDoNameSpace("the status", corpo, {}, "<cStat>", kNsCTe),
        LinhasForaDoNameSpace("the average time", corpo, {}, "<tMed>", kNsCTe),
        LinhasDeSegundos(corpo, {"<tMed>3</tMed>", Tag("dhRecbto", kMomento), "<xObs>Janela</xObs>",
                                 Tag("dhRetorno", "2024-03-15T12:00:00-03:00")}),
    });
    for (const TdfeModeloDF modelo : {moNFe, moNFCe}) {
        SCOPED_TRACE(modelo == moNFe ? "NF-e" : "NFC-e");
        // Set before any row is judged, as the service is asked for the model that the
        // configuration holds at that moment.
        conf.Geral.ModeloDF = modelo;
        JulgarLido(linhas, [&] { return Status(); });
    }
}

// A note's status appears twice in this answer, at the root and inside the protocol, and Consulta
// reads both, so each can be seen to come from its own element.
TEST_F(RespostasConferidas, TheConsultationOfANote)
{
    // The protocol carries the key and the digest that SetUp took from the signed note, so it is
    // an answer about that very note.
    const QByteArray resposta = Raiz("retConsSitNFe", 100, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave) + "\n" +
                                         kProtocolos.Prot(chave, 100, digest));
    Valido(resposta, "retConsSitNFe_v4.00");
    const QByteArray corpo = RespostaSoap("nfeConsultaNF2Result", resposta);
    // Without a protocol in its place the answer is still read, from the root alone: "100||0|" is
    // the root's status 100, no protocol number, a protocol status of 0 and no key. The rows of
    // the protocol's status start their search at infProt, because the first cStat of the text is
    // the root's.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsSitNFe", kNs, kNsCTe, "<cStat>100</cStat>", "<cUF>35</cUF>",
                         QString("100|%1|100|%2").arg(kProtocolo, chave)),
        LinhasDaAssinatura(corpo, "</infProt>", kNs, kNsCTe, QString("100|%1|100|%2").arg(kProtocolo, chave)),
        {CampoSoAbaixo(corpo, kProtocolos.Prot(chave, 100, digest), "100||0|")},
        LinhasForaDoNameSpace("the answer's key", corpo, {}, "<chNFe>", kNsCTe),
        LinhasForaDoNameSpace("the protocol", corpo, {}, "<protNFe ", kNsCTe),
        LinhasForaDoNameSpace("the protocol's infProt", corpo, {}, "<infProt ", kNsCTe),
        LinhasForaDoNameSpace("the protocol's status", corpo, "<infProt", "<cStat>", kNsCTe),
        LinhasDeSegundos(corpo, {Tag("dhRecbto", kMomento), "<cUF>35</cUF>"}),
    });
    JulgarLido(
        linhas,
        [&](const QByteArray& corpoDaLinha) {
            // Each row starts from a new note, so a protocol taken by an earlier row cannot pass
            // for one taken by this row. NovaNota leaves chave and digest as SetUp set them, and
            // the rows built from them count on the example note keeping its key.
            NovaNota();
            sefaz.Responder(corpoDaLinha);
        },
        [&] { return Consulta(); });
}

// Sending takes two exchanges: the batch's answer gives a receipt, and the receipt's answer gives
// the protocol. The first table changes the second answer, the next table changes the first, and
// the loop at the end asks about the receipt without sending anything.
TEST_F(RespostasConferidas, TheReceiptOfABatch)
{
    // The batch's answer stays outside SOAP here, because Responder is given the name of the
    // result element together with the bare answer.
    const QByteArray recebido = Raiz("retEnviNFe", 103, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                         "<tMed>1</tMed></infRec>");
    // The digest cannot be written yet: each row sends a new note, which is signed on the way out.
    // The text RElHRVNU is swapped for that note's own digest when the answer is served.
    const QByteArray resposta =
        Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo),
             "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "\n" + kProtocolos.Prot(chave, 100, "RElHRVNU"));
    // The swap is made on a copy, for the schema alone; `corpo` below is built from the answer
    // that still has RElHRVNU, which the rows need.
    Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciNFe_v4.00");
    const QByteArray corpo = RespostaSoap("nfeRetAutorizacaoResult", resposta);
    // Holds for the changed answer too, since one receipt number replaces another without adding
    // or removing a line break.
    const int linhaDoRecibo = LinhaDe(corpo, "<nRec>");
    // The expected "100|protocol|1" is what Autorizacao reads: the protocol's status, its number
    // and whether the note is confirmed. The root's status 104 is not part of it, so only the row
    // that moves that status shows that it is required.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("100|%1|1").arg(kProtocolo))},
         {"the result of another receipt", Trocar(corpo, Tag("nRec", kRecibo), Tag("nRec", kOutroRecibo)),
          RecusaNa(linhaDoRecibo, kOutroRecibo)},
         ExigidoSoAbaixo(corpo, "<cStat>104</cStat>")},
        LinhasDosNameSpaces(corpo, "retConsReciNFe", kNs, kNsCTe, "<cUF>35</cUF>", QString("100|%1|1").arg(kProtocolo)),
        LinhasDaRaizForaDoNameSpace(corpo, "retConsReciNFe", kNs, kNsCTe),
        LinhasForaDoNameSpace("the receipt", corpo, {}, "<nRec>", kNsCTe),
        LinhasForaDoNameSpace("the protocol's infProt", corpo, {}, "<infProt ", kNsCTe),
        LinhasForaDoNameSpace("the protocol's status", corpo, "<infProt", "<cStat>", kNsCTe),
        LinhasDeSegundos(corpo, {Tag("nRec", kRecibo), Tag("dhRecbto", kMomento)}),
    });
    // What must stay untouched when a row is refused: the files that hold a protocol and the note
    // in memory. It reads `nota` at the time of the call, so it follows the note that each row
    // puts in the list.
    const auto estado = [&] {
        return OsQueTem(pasta.Caminho(), "<prot") +
               QString("|%1|%2").arg(nota->NFe.procNFe.cStat).arg(nota->Confirmada());
    };
    // ResponderAoLote serves the valid batch answer first and the row's text for the receipt, so
    // the row is reached only after the batch was accepted.
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderAoLote(recebido, corpoDaLinha); },
        [&] { return Autorizacao(); }, estado);

    // The batch's own answer, which gives the receipt to ask about.
    Valido(recebido, "retEnviNFe_v4.00");
    // Here the receipt's answer stays valid and the batch's answer changes. A row that is read
    // must therefore end in the same "100|protocol|1", which shows that the receipt number was
    // found and asked about.
    const std::vector<Linha> doLote = Juntas({
        {{"a valid answer to the batch", recebido, Lido(QString("100|%1|1").arg(kProtocolo))},
         ExigidoSoAbaixo(recebido, "<cStat>103</cStat>")},
        LinhasDosNameSpaces(recebido, "retEnviNFe", kNs, kNsCTe, "<tMed>1</tMed>", QString("100|%1|1").arg(kProtocolo)),
        LinhasDaRaizForaDoNameSpace(recebido, "retEnviNFe", kNs, kNsCTe),
        LinhasForaDoNameSpace("the receipt's group", recebido, {}, "<infRec>", kNsCTe),
        LinhasForaDoNameSpace("the receipt", recebido, {}, "<nRec>", kNsCTe),
        LinhasDeSegundos(recebido, {Tag("nRec", kRecibo), "<tMed>1</tMed>", Tag("dhRecbto", kMomento)}),
    });
    Julgar(
        doLote,
        [&](const QByteArray& recebidoDaLinha) {
            // The receipt's result answers whatever is not queued, so that a batch refused leaves nothing queued.
            componente.NotasFiscais.Clear();
            // The list was just cleared, so the pointer of the row before no longer names a note
            // of it; Autorizacao and the state both read through `nota`.
            nota = &Adicionar();
            // Files left by the row before would otherwise show up in the state of a row that must
            // keep nothing.
            ApagarTudo(pasta.Caminho());
            Responder("nfeAutorizacaoLoteResult", recebidoDaLinha);
            // The digest is read when the request arrives and not when the function is made,
            // because the note was added without a signature. `corpo` is copied, so each request
            // makes its swap on an unchanged answer.
            sefaz.ResponderSempreCom([this, corpo](const PedidoHttp&) {
                return RespostaRoteirizada{
                    QByteArray(corpo).replace("RElHRVNU", nota->NFe.signature.DigestValue.toUtf8())};
            });
        },
        [&] { return Autorizacao(); }, estado);

    // The receipt asked about by itself, of either model: another one's result is refused naming its number.
    for (const TdfeModeloDF modelo : {moNFe, moNFCe}) {
        SCOPED_TRACE(modelo == moNFe ? "NF-e" : "NFC-e");
        conf.Geral.ModeloDF = modelo;
        // The same change as in the table above, now met by the service that asks about the
        // receipt directly, with no note being sent.
        const QByteArray deOutro = Trocar(corpo, Tag("nRec", kRecibo), Tag("nRec", kOutroRecibo));
        JulgarLido({{"a valid answer", corpo, Lido("104|" + QString(kRecibo))},
                    {"the result of another receipt", deOutro, RecusaNa(linhaDoRecibo, "<nRec> dá o recibo")}},
                   [&] {
                       // Set on each reading, so what is asked is kRecibo for both rows: the first
                       // answer names it and is read as "104|" and the number, the second names
                       // kOutroRecibo and is refused.
                       servicos.Recibo.Recibo = kRecibo;
                       servicos.Recibo.Executar();
                       return QString("%1|%2").arg(servicos.Recibo.cStat).arg(servicos.Recibo.NFeRetorno.nRec);
                   });
    }
}

// The batch of events has a status of its own, 128, and each registration inside has another, 135.
// The expected text takes its status from the registration.
TEST_F(RespostasConferidas, TheAnswerToAnEvent)
{
    // Written out in full because idLote comes before tpAmb, while Raiz has room for extra fields
    // only after the application's version or after the reason.
    const QByteArray resposta = QByteArray("<retEnvEvento xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                                "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>\n" +
                                RetEvento(QString(chave), 135, "110110") + "</retEnvEvento>";
    Valido(resposta, "retEnvEvento_v1.00");
    const QByteArray corpo = RespostaSoap("nfeRecepcaoEventoResult", resposta);
    // An infEvento that is missing from its place has no line of its own to name, so the refusal
    // is expected at the retEvento that lacks it. The rows of the registration's status search
    // from infEvento on, since the first cStat is the batch's 128.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("135|%1|110110|1").arg(kProtocoloDoEvento))},
         ExigidoSoAbaixo(corpo, "<cStat>128</cStat>"),
         ExigidoSoAbaixo(corpo, "<infEvento" + Entre(corpo, "<infEvento", "</infEvento>") + "</infEvento>",
                         LinhaDe(corpo, "<retEvento "))},
        LinhasDosNameSpaces(corpo, "retEnvEvento", kNs, kNsCTe, "<cOrgao>35</cOrgao>",
                            QString("135|%1|110110|1").arg(kProtocoloDoEvento)),
        LinhasDaAssinatura(corpo, "</infEvento>", kNs, kNsCTe, QString("135|%1|110110|1").arg(kProtocoloDoEvento)),
        LinhasDaRaizForaDoNameSpace(corpo, "retEnvEvento", kNs, kNsCTe),
        LinhasForaDoNameSpace("the registration", corpo, {}, "<retEvento ", kNsCTe),
        LinhasForaDoNameSpace("the registration's infEvento", corpo, {}, "<infEvento>", kNsCTe),
        LinhasForaDoNameSpace("the registration's status", corpo, "<infEvento>", "<cStat>", kNsCTe),
        LinhasDeSegundos(corpo, {"<idLote>1</idLote>", "<cOrgao>35</cOrgao>", Tag("nProt", kProtocoloDoEvento)}),
    });
    // Stays good through all the rows: ResponderACorrecao clears and fills this same deque and
    // does not replace it.
    const std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
    // The event's own status is part of the state, so a refused row has to leave the event in
    // memory unregistered as well as the folder without files.
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderACorrecao(corpoDaLinha); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(lote.at(0).RetInfEvento.cStat); });
}

// The root holds nothing but infInut here, so status, reason and protocol are all read one level
// further down than in most of the other answers.
TEST_F(RespostasConferidas, TheInutilisationOfARange)
{
    const QByteArray resposta = "<retInutNFe xmlns=\"" + QByteArray(kNs) + "\" versao=\"4.00\">\n" +
                                "<infInut><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cStat>102</cStat>"
                                "<xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF>\n<ano>24</ano>"
                                "<CNPJ>11222333000181</CNPJ><mod>55</mod><serie>1</serie><nNFIni>10</nNFIni>"
                                "<nNFFin>20</nNFFin>" +
                                Tag("dhRecbto", kMomento) + Tag("nProt", kProtocolo) + "</infInut></retInutNFe>";
    Valido(resposta, "retInutNFe_v4.00");
    const QByteArray corpo = RespostaSoap("nfeInutilizacaoNF2Result", resposta);
    // The two kinds of element show side by side: a protocol number out of its place reads as
    // "102|", with the number empty, while a whole infInut out of its place is refused at the line
    // of the root.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("102|%1").arg(kProtocolo))},
         CampoSoAbaixo(corpo, Tag("nProt", kProtocolo), "102|"),
         ExigidoSoAbaixo(corpo, "<infInut>" + Entre(corpo, "<infInut>", "</infInut>") + "</infInut>",
                         LinhaDe(corpo, "<retInutNFe"))},
        LinhasDosNameSpaces(corpo, "retInutNFe", kNs, kNsCTe, "<nNFIni>10</nNFIni>", QString("102|%1").arg(kProtocolo)),
        LinhasDaRaizForaDoNameSpace(corpo, "retInutNFe", kNs, kNsCTe),
        LinhasForaDoNameSpace("the answer's infInut", corpo, {}, "<infInut>", kNsCTe),
        LinhasForaDoNameSpace("the status", corpo, {}, "<cStat>", kNsCTe),
        LinhasForaDoNameSpace("the protocol's number", corpo, {}, "<nProt>", kNsCTe),
        LinhasDeSegundos(corpo, {Tag("nProt", kProtocolo), "<nNFIni>10</nNFIni>", Tag("dhRecbto", kMomento)}),
    });
    // Puts the folder of the inutilisations inside the fixture's folder, so that files of this
    // service do not fall outside what the test looks after.
    conf.Arquivos.PathInu = pasta.Caminho("Inu");
    JulgarLido(linhas, [&] {
        // The range asked is the one the answer gives: year 2024 as ano 24, series 1, numbers 10
        // to 20. Change one side and the other has to follow.
        componente.Inutilizar(kCnpjDoEmitente, kJustificativa,
                              {.Ano = 2024, .Serie = 1, .NumeroInicial = 10, .NumeroFinal = 20});
        return QString("%1|%2").arg(servicos.Inutilizacao.cStat).arg(servicos.Inutilizacao.Protocolo);
    });
}

// The registry answers in the NF-e's namespace whoever asks; a taxpayer's address is read in its own group.
TEST_F(RespostasConferidas, TheRegistryOfTaxpayers)
{
    // CNPJ and UF appear both in infCons and in infCad, so the rows below change elements that
    // occur once, such as cSit and xLgr, and leave no doubt about which one was meant.
    const QByteArray resposta = "<retConsCad xmlns=\"" + QByteArray(kNs) +
                                "\" versao=\"2.00\"><infCons><verAplic>BA_1</verAplic><cStat>111</cStat>"
                                "<xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>BA</UF>"
                                "<CNPJ>11222333000181</CNPJ>" +
                                Tag("dhCons", kMomento) +
                                "<cUF>29</cUF>\n<infCad><IE>12345678</IE><CNPJ>11222333000181</CNPJ><UF>BA</UF>"
                                "<cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe>"
                                "<xNome>Comercial Exemplo</xNome>\n<ender><xLgr>Rua A</xLgr><nro>10</nro>"
                                "<cMun>2927408</cMun><xMun>Salvador</xMun><CEP>40000000</CEP></ender></infCad>"
                                "</infCons></retConsCad>";
    const QByteArray corpo = RespostaSoap("consultaCadastro2Result", resposta);
    // The expected text joins the status, the taxpayer's IE, the street and the city's code. A
    // street out of its place empties that field alone, giving "111|12345678||2927408", and the
    // rest of the address is still read.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsCad", kNs, kNsCTe, "<cStat>111</cStat>", "<cSit>1</cSit>",
                         "111|12345678|Rua A|2927408"),
        {CampoSoAbaixo(corpo, "<xLgr>Rua A</xLgr>", "111|12345678||2927408")},
        LinhasForaDoNameSpace("the answer's infCons", corpo, {}, "<infCons>", kNsCTe),
        LinhasForaDoNameSpace("the taxpayer's situation", corpo, {}, "<cSit>", kNsCTe),
        LinhasForaDoNameSpace("the taxpayer's street", corpo, {}, "<xLgr>", kNsCTe),
        LinhasDeSegundos(corpo,
                         {"<xLgr>Rua A</xLgr>", "<cMun>2927408</cMun>", "<cSit>1</cSit>", Tag("dhCons", kMomento)}),
    });
    JulgarLido(linhas, [&] {
        TNFeConsultaCadastro& cadastro = servicos.ConsultaCadastro;
        cadastro.UF = "BA";
        cadastro.SetCNPJ(kCnpjDoEmitente);
        cadastro.Executar();
        const TInfCad& achado = cadastro.RetConsCad.InfCad.at(0);
        return QString("%1|%2|%3|%4").arg(cadastro.cStat).arg(achado.IE, achado.xLgr).arg(achado.cMun);
    });
}

TEST_F(RespostasConferidas, TheDistributionOfDocuments)
{
    // The answer of a query that finds nothing: status 137, the last number equal to the largest
    // one, and no group of documents.
    const QByteArray resposta = QByteArray("<retDistDFeInt xmlns=\"") + kNs +
                                "\" versao=\"1.01\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>137</cStat>"
                                "<xMotivo>Nenhum documento localizado</xMotivo>" +
                                Tag("dhResp", kMomento) + "\n<ultNSU>" + kUltNSU + "</ultNSU><maxNSU>" + kUltNSU +
                                "</maxNSU></retDistDFeInt>";
    Valido(resposta, "retDistDFeInt_v1.01");
    const QByteArray corpo = RespostaSoap("nfeDistDFeInteresseResult", resposta);
    // The number is written twice in the answer, as ultNSU and as maxNSU, so the rows look for the
    // whole element and not for its digits.
    const QByteArray ultimo = "<ultNSU>" + QByteArray(kUltNSU) + "</ultNSU>";
    // The expected text is the last number and the count of documents, here 0. ultNSU is required:
    // without it in its place the answer is refused at the line of the root.
    const std::vector<Linha> linhas = Juntas({
        {{"a valid answer", corpo, Lido(QString("%1|0").arg(kUltNSU))},
         ExigidoSoAbaixo(corpo, ultimo, LinhaDe(corpo, "<retDistDFeInt"))},
        LinhasDosNameSpaces(corpo, "retDistDFeInt", kNs, kNsCTe, ultimo, QString("%1|0").arg(kUltNSU)),
        LinhasDaRaizForaDoNameSpace(corpo, "retDistDFeInt", kNs, kNsCTe),
        LinhasForaDoNameSpace("the last number", corpo, {}, "<ultNSU>", kNsCTe),
        LinhasDeSegundos(corpo, {ultimo, Tag("dhResp", kMomento)}),
    });
    // ResponderADistribuicao empties the earlier result before each row, so a number left by the
    // row before cannot be read as this one's. The function given to Distribuir has no document to
    // read, as the answer brings none.
    JulgarLido(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderADistribuicao(corpoDaLinha); },
        [&] { return Distribuir([](const TdocZip&) { return QString(); }); });
}

TEST_F(RespostasConferidas, TheAdministrationOfTheCSC)
{
    const QByteArray resposta = QByteArray("<retAdmCscNFCe xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>150</cStat>"
                                "<xMotivo>Consulta realizada</xMotivo>\n<dadosCsc><idCsc>000002</idCsc>"
                                "<codigoCsc>SEGREDO</codigoCsc></dadosCsc></retAdmCscNFCe>";
    const QByteArray corpo = RespostaSoap("cscNFCeResult", resposta);
    // Status, operation, identifier and code. The operation is written 1 in the answer and comes
    // out as 0, the position of its value in the enumeration; the identifier 000002 is read as the
    // number 2.
    const QString lido = "150|0|2|SEGREDO";
    // An idCsc out of its place reads as 0 and leaves the code as it was, so the two fields are
    // seen to be read apart.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retAdmCscNFCe", kNs, kNsCTe, "<cStat>150</cStat>", "<idCsc>000002</idCsc>", lido),
        {CampoSoAbaixo(corpo, "<idCsc>000002</idCsc>", "150|0|0|SEGREDO")},
        LinhasForaDoNameSpace("the code", corpo, {}, "<codigoCsc>", kNsCTe),
        LinhasDeSegundos(corpo, {"<indOp>1</indOp>", "<codigoCsc>SEGREDO</codigoCsc>"}),
    });
    // The CSC exists only for the NFC-e, so the model is set before the service is called.
    conf.Geral.ModeloDF = moNFCe;
    JulgarLido(linhas, [&] {
        componente.AdministrarCSC("11222333", ioConsultaCSC);
        const TRetAdmCSCNFCe& r = servicos.AdministrarCSCNFCe.retAdmCSCNFCe;
        return QString("%1|%2|%3|%4")
            .arg(r.cStat)
            .arg(int(r.indOP))
            .arg(r.dadosCsc.at(0).idCsc)
            .arg(r.dadosCsc.at(0).codigoCsc);
    });
}

TEST_F(RespostasConferidas, TheNotesDestinedToTheCompany)
{
    // Raiz takes the version as its last argument; this service answers in layout 1.01 and not in
    // the 4.00 that Raiz assumes.
    const QByteArray resposta =
        Raiz("retConsNFeDest", 138, {},
             Tag("dhResp", kMomento) + "<indCont>1</indCont><ultNSU>9</ultNSU>\n<ret><resNFe NSU=\"8\">" +
                 Tag("chNFe", chave) +
                 "<CPF>52998224725</CPF><xNome>Fornecedor</xNome><cSitConf>4</cSitConf></resNFe></ret>",
             "1.01");
    const QByteArray corpo = RespostaSoap("nfeConsultaNFDestResult", resposta);
    // Status, whether there is more to fetch, last number, the issuer's document and the
    // situation. The CPF of the answer is read into CNPJCPF, a single field for either document,
    // which is why the row without it expects "138|1|9||4".
    const QString lido = "138|1|9|52998224725|4";
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retConsNFeDest", kNs, kNsCTe, "<cStat>138</cStat>", "<cSitConf>4</cSitConf>", lido),
        {CampoSoAbaixo(corpo, "<CPF>52998224725</CPF>", "138|1|9||4")},
        LinhasForaDoNameSpace("the summary", corpo, {}, "<resNFe ", kNsCTe),
        LinhasDeSegundos(corpo, {"<indCont>1</indCont>", "<cSitConf>4</cSitConf>"}),
    });
    JulgarLido(linhas, [&] {
        componente.ConsultaNFeDest(kCnpjDoEmitente, inSemManifestacaoSemCiencia, ieTodos, "");
        const TRetConsNFeDest& r = servicos.ConsNFeDest.retConsNFeDest;
        const ResumoDeDestinada& resumo = r.ret.at(0).resNFe;
        return QString("%1|%2|%3|%4|%5")
            .arg(r.cStat)
            .arg(int(r.indCont))
            .arg(r.ultNSU, resumo.CNPJCPF)
            .arg(int(resumo.cSitConf));
    });
}

// Two statuses appear here too, 139 for the answer and 140 for the note inside retNFe. The row of
// the note's status searches from retNFe on to reach the second.
TEST_F(RespostasConferidas, TheDownloadOfANote)
{
    // Comes first because it stops the files of the exchange from being saved; what remains in the
    // folder is then the downloaded note.
    PedirODownload();
    const QByteArray zip = Tag("procNFeZip", Compactado(Processada()));
    const QByteArray resposta =
        Raiz("retDownloadNFe", 139, {},
             Tag("dhResp", kMomento) + "\n<retNFe>" + Tag("chNFe", chave) + "<cStat>140</cStat>" + zip + "</retNFe>",
             "1.00");
    const QByteArray corpo = RespostaSoap("nfeDownloadNFResult", resposta);
    const auto baixar = [&] { return QString("%1|%2").arg(componente.Download()).arg(Guardado()); };
    // The expected text is taken from a first download of the unchanged answer instead of being
    // written out. It is whether the download succeeded, and then what the folder keeps.
    sefaz.Responder(corpo);
    const QString lido = baixar();
    // Guards that first download: if it had saved no note, the rows below would be compared with
    // an empty result and would prove nothing.
    ASSERT_TRUE(lido.contains("-nfe.xml")) << lido.toStdString();
    // With the packed note out of its place the answer is still accepted, but nothing is saved:
    // "1|" is a download that succeeded with an empty folder.
    const std::vector<Linha> linhas = Juntas({
        LinhasDaResposta(corpo, "retDownloadNFe", kNs, kNsCTe, "<cStat>139</cStat>", Tag("dhResp", kMomento), lido),
        {CampoSoAbaixo(corpo, zip, "1|")},
        LinhasForaDoNameSpace("the note's status", corpo, "<retNFe>", "<cStat>", kNsCTe),
        LinhasDeSegundos(corpo, {Tag("chNFe", chave)}),
    });
    JulgarLido(
        linhas,
        [&](const QByteArray& corpoDaLinha) {
            // Removes the note saved by the first download or by the row before, since `baixar`
            // reads the whole folder.
            ApagarTudo(pasta.Caminho());
            sefaz.Responder(corpoDaLinha);
        },
        baixar);
}

} // namespace
} // namespace velvora::nfe
