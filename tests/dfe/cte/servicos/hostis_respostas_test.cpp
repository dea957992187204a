// The CT-e services' answers, each valid by its published schema and then changed in one way that XML's rules or the
// schema decide: status, consultation, receipt, events and distribution, through the component and the loopback
// authority. Each row reads what the markup holds at its place, or is refused at its line with nothing kept.
#include "base/arquivos.h"
#include "dfe/hostis_respostas.h"
#include "dfe/respostas_conferidas.h"
#include "respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace test::hostis;

// The NF-e's namespace has elements with the same local names as the CT-e's, such as nProt. An
// element under it must be refused in a CT-e answer, so the rows that use it show that the
// namespace is compared along with the name.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";

// Fixes the CT-e's namespace for the rows below. The call inside needs its hostis:: qualifier,
// because this function hides the three-argument one from an unqualified call, which would then
// not compile.
QByteArray Prefixado(const QByteArray& xml, const QByteArray& prefixo)
{
    return hostis::Prefixado(xml, prefixo, kNs);
}

struct RespostasHostis : RespostasDoCTe {
    // A skip raised in the base SetUp ends only that function, so IsSkipped is asked before
    // anything else touches the component. The CT-e numbered 124 is added only for its key, and
    // Novo runs after it.
    void SetUp() override
    {
        RespostasDoCTe::SetUp();
        if (IsSkipped())
            return;
        outraChave = Adicionar(CTeDeExemplo(), 124).NumID().toUtf8();
        Novo();
    }

    // The key of a CT-e other than the one under test. Rows put it into a protocol or a
    // registration that is otherwise right, so the key alone decides the outcome; the protocol
    // rows expect the refusal to name it.
    QByteArray outraChave;
};

TEST_F(RespostasHostis, TheStatusOfTheService)
{
    const QByteArray resposta =
        Raiz("retConsStatServCte", 107, {}, "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>");
    // The published schema describes the answer alone, so it is checked here before RespostaSoap
    // wraps it. The same order holds in the other tests.
    Valido(resposta, "retConsStatServCTe_v3.00");
    JulgarLido(LinhasDoStatus(RespostaSoap("cteStatusServicoCTResult", resposta), "retConsStatServCte", kNs, kNsNFe),
               [&] { return Status(); });
}

TEST_F(RespostasHostis, TheConsultationOfACTe)
{
    const QByteArray prot = kProtocolos.Prot(chave, 100, digest);
    const QByteArray resposta = Raiz("retConsSitCTe", 100, {}, "<cUF>35</cUF>\n" + prot);
    const QByteArray cancelada = Raiz("retConsSitCTe", 101, {}, "<cUF>35</cUF>");
    Valido(resposta, "retConsSitCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteConsultaCTResult", resposta);
    const QByteArray deCancelada = RespostaSoap("cteConsultaCTResult", cancelada);
    // With a protocol the reading gives "100|protocol|100|key". The cancelled answer has no
    // protCTe, so it reads "101||0|": no protocol, 0 and no key. If a row's hidden
    // <cStat>100</cStat> were taken for an element, the 101 or the 0 would change.
    const QString lido = QString("100|%1|100|%2").arg(kProtocoloCTe, chave);
    const QString cancelado = "101||0|";
    // Built by the same call, with the same arguments, as the protocol in the answer, so that the
    // rows below find it there byte for byte and can swap or remove it whole.
    const QByteArray infProt = kProtocolos.Inf(chave, 100, digest);

    // The consultation's schema takes a protocol of each layout that the service has spoken, the receipt's only its
    // own.
    const QByteArray deOutroLeiaute = Trocar(resposta, "<protCTe versao=\"3.00\"", "<protCTe versao=\"2.00\"");
    Valido(deOutroLeiaute, "retConsSitCTe_v3.00");

    // Two kinds of row share the table. LidaCom adds text that XML does not count as elements (an
    // instruction, CDATA, a comment), so the reading must equal that of the unchanged answer.
    // RecusadaEm adds a real element at the given place, and its last argument is the name that
    // the refusal must give.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        {"a protocol of layout 2.00", RespostaSoap("cteConsultaCTResult", deOutroLeiaute), Lido(lido)},
        {"a valid answer of a cancelled CT-e", deCancelada, Lido(cancelado)},
        LidaCom("an authorisation in an instruction", deCancelada, "</verAplic>", "<?x <cStat>100</cStat>?>",
                cancelado),
        LidaCom("an authorisation in CDATA", deCancelada, "</xMotivo>", "<![CDATA[<cStat>100</cStat>]]>", cancelado),
        LidaCom("an authorisation in a comment", deCancelada, "</verAplic>", "<!-- <cStat>100</cStat> -->", cancelado),
        // Short enough for the reason's 255 characters.
        LidaCom("a protocol in CDATA of the reason", deCancelada, "</xMotivo>",
                "<![CDATA[" + Tag("protCTe", Tag("infProt", Tag("chCTe", chave) + "<cStat>100</cStat>")) + "]]>",
                cancelado),
        {"every element under a prefix of the CT-e's namespace", Prefixado(corpo, "c"), Lido(lido)},
        {"a signature where the schema puts it, after infProt",
         Trocar(corpo, "</infProt></protCTe>",
                "</infProt>" + Assinatura("<SignatureValue>AA==</SignatureValue>") + "</protCTe>"),
         Lido(lido)},
        RecusadaEm("a second protocol of the CT-e's key, cancelled", corpo, "</retConsSitCTe>",
                   kProtocolos.Prot(chave, 101, digest), "protCTe"),
        RecusadaEm("a second infProt, cancelled", corpo, "</protCTe>", kProtocolos.Inf(chave, 101, digest), "infProt"),
        RecusadaEm("<CSTAT> before the protocol's cStat", corpo, "<cStat>100</cStat><xMotivo>Uso", "<CSTAT>101</CSTAT>",
                   "CSTAT"),
        RecusadaEm("a number of another namespace before nProt", corpo, "<nProt>",
                   R"(<nProt xmlns="urn:outro">999999999999999</nProt>)", "nProt"),
        RecusadaEm("a number of the NF-e's namespace before nProt", corpo, "<nProt>",
                   "<n:nProt xmlns:n=\"" + QByteArray(kNsNFe) + "\">999999999999999</n:nProt>", "nProt"),
        RecusadaEm("a signature inside infProt holding a status", corpo, "<cStat>100</cStat><xMotivo>Uso",
                   Assinatura("<cStat>101</cStat>"), "Signature"),
    };
    {
        // These rows replace or remove text where RecusadaEm would add it, so they need the line
        // for themselves: NumaLinha gives the text and the line at which <protCTe stands in it.
        const auto [texto, linha] = NumaLinha(corpo, "<protCTe", "");
        linhas.push_back({"the protocol of another key",
                          Trocar(texto, infProt, kProtocolos.Inf(outraChave, 100, digest)),
                          RecusaNa(linha, outraChave)});
        // An element that is absent has no line of its own, so the refusal is expected at the line
        // of the protCTe that should hold it.
        linhas.push_back({"a protocol without infProt", Trocar(texto, infProt, ""), RecusaNa(linha, "infProt")});
        linhas.push_back({"an infProt without its Id",
                          Trocar(texto, "<infProt Id=\"CTe135240000000001\">", "<infProt>"), Lido(lido)});
        // The search text begins at the infProt tag so that the change reaches the protocol's
        // tpAmb. Searching for <tpAmb>2 alone could also match the one in the head of the answer.
        linhas.push_back({"an environment out of its table in the protocol",
                          Trocar(texto, "<infProt Id=\"CTe135240000000001\"><tpAmb>2",
                                 "<infProt Id=\"CTe135240000000001\"><tpAmb>5"),
                          RecusaNa(linha, "tpAmb")});
    }
    {
        // The protocol's status is not the answer's; the refusal stands where the status belongs.
        const auto [texto, linha] = NumaLinha(corpo, "<xMotivo>Motivo 100", "");
        // The newline is put back in place of the status. Without it xMotivo would move up one
        // line and the expected number would no longer be right.
        linhas.push_back({"an answer without cStat, its protocol with one", Trocar(texto, "<cStat>100</cStat>\n", "\n"),
                          RecusaNa(linha, "cStat")});
    }
    // The marker is the text of this answer's own reason, which Raiz builds from the status:
    // "Motivo 100" here, "Motivo 104" for the receipt. A change of status in the answer must be
    // made in the marker too.
    for (Linha& linha : LinhasDaCodificacao(corpo, "Motivo 100"))
        linhas.push_back(std::move(linha));
    Julgar(
        linhas,
        [&](const QByteArray& corpoDaLinha) {
            // Novo runs before each row, so a row starts from the same state whether the one
            // before it was read or refused.
            Novo();
            sefaz.Responder(corpoDaLinha);
        },
        // A consultation by key empties the list, so what it may leave behind is only what it stores.
        [&] { return Consulta(); }, [&] { return Guardado(); });
}

// A CT-e OS goes in a batch as a CT-e does, and its protocol comes in the same answer.
TEST_F(RespostasHostis, TheReceiptOfABatchOfCTeOrCTeOS)
{
    for (const bool os : {false, true}) {
        SCOPED_TRACE(os ? "CT-e OS" : "CT-e");
        // The key and the document are references into this object, so it must stay alive for the
        // whole pass. The local chave hides the fixture's on purpose: the protocols of the CT-e OS
        // pass must carry the key of that CT-e OS.
        const DoModelo so = SoOModelo(os);
        const TCTe& modelo = so.cte;
        const QByteArray& chave = so.chave;
        // Here the state comes before the application's version.
        const QByteArray recebido = "<retEnviCte xmlns=\"" + QByteArray(kNs) +
                                    "\" versao=\"3.00\"><tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP_1</verAplic>"
                                    "<cStat>103</cStat><xMotivo>Lote recebido</xMotivo><infRec>" +
                                    Tag("nRec", kReciboCTe) + Tag("dhRecbto", kMomento) +
                                    "<tMed>1</tMed></infRec></retEnviCte>";
        Valido(recebido, "retEnviCTe_v3.00");
        // The rows carry the marker RElHRVNU where the protocol's digest goes, and they reach
        // JulgarOLote with it still there. Only the schema checks put the fixture's digest in its
        // place, and they do so on a copy, because QByteArray::replace changes the array it is
        // called on.
        const QByteArray prot = kProtocolos.Prot(chave, 100, "RElHRVNU");
        const QByteArray resposta = Raiz("retConsReciCTe", 104, Tag("nRec", kReciboCTe), "<cUF>35</cUF>\n" + prot);
        Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciCTe_v3.00");
        const QByteArray corpo = RespostaSoap("cteRetRecepcaoResult", resposta);
        const QString lido = QString("100|%1|1").arg(kProtocoloCTe);
        // The same protocol as the valid one but for its status, 301 in place of 100. A row that
        // took it for the answer's protocol would therefore show 301 where 100 is expected.
        const QByteArray negado = kProtocolos.Prot(chave, 301, "RElHRVNU");

        std::vector<Linha> linhas{
            {"a valid answer", corpo, Lido(lido)},
            LidaCom("a denial in CDATA of the reason", corpo, "</xMotivo>",
                    "<![CDATA[" + Tag("protCTe", Tag("infProt", Tag("chCTe", chave) + "<cStat>301</cStat>")) + "]]>",
                    lido),
            LidaCom("a denial in an instruction", corpo, "<protCTe", "<?x " + negado + "?>", lido),
            LidaCom("a denial in a comment", corpo, "<protCTe", "<!-- " + negado + " -->", lido),
            {"every element under a prefix of the CT-e's namespace", Prefixado(corpo, "c"), Lido(lido)},
            RecusadaEm("a second protocol of the CT-e's key, denied", corpo, "</retConsReciCTe>", negado, "protCTe"),
            RecusadaEm("a second infProt, denied", corpo, "</protCTe>", kProtocolos.Inf(chave, 301, "RElHRVNU"),
                       "infProt"),
            RecusadaEm("<CSTAT> before the protocol's cStat", corpo, "<cStat>100</cStat><xMotivo>Uso",
                       "<CSTAT>301</CSTAT>", "CSTAT"),
            RecusadaEm("a status of another namespace in the protocol", corpo, "<cStat>100</cStat><xMotivo>Uso",
                       R"(<cStat xmlns="urn:outro">301</cStat>)", "cStat"),
            RecusadaEm("a signature inside infProt holding a status", corpo, "<cStat>100</cStat><xMotivo>Uso",
                       Assinatura("<cStat>301</cStat>"), "Signature"),
            RecusadaEm("two cStat in the answer", corpo, "<xMotivo>Motivo 104", "<cStat>105</cStat>", "cStat"),
            {"a protocol of layout 2.00", Trocar(corpo, "<protCTe versao=\"3.00\"", "<protCTe versao=\"2.00\""),
             RecusaNa(LinhaDe(corpo, "<protCTe"), "protCTe")},
        };
        // Confirms with xmllint that the receipt's schema itself refuses the protocol of layout
        // 2.00. Without this check the last row of the table could be asking for a strictness that
        // the schema does not have, since the consultation accepts the same protocol.
        EXPECT_FALSE(XmllintAceita(Trocar(QByteArray(resposta).replace("RElHRVNU", digest), "<protCTe versao=\"3.00\"",
                                          "<protCTe versao=\"2.00\""),
                                   Schema("retConsReciCTe_v3.00")));
        for (Linha& linha : LinhasDaCodificacao(corpo, "Motivo 104"))
            linhas.push_back(std::move(linha));
        JulgarOLote(linhas, modelo);
    }
}

// Builds the registration of an event. Only the key, the status and the type vary: the Id, the
// sequence number, the protocol and the text of xEvento stay the same, even for another type. Two
// registrations of one key and type thus differ in their status alone, and a misreading shows up
// there.
QByteArray InfEvento(const QByteArray& chave, int cStat, const QByteArray& tipo)
{
    return R"(<infEvento Id="ID135240000000777"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chCTe", chave) + Tag("tpEvento", tipo) + "<xEvento>Carta de Correcao</xEvento>" +
           "<nSeqEvento>1</nSeqEvento>" + Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEventoCTe) +
           "</infEvento>";
}

TEST_F(RespostasHostis, TheAnswerToAnEvent)
{
    const QByteArray infEvento = InfEvento(chave, 135, "110110");
    // The newline after the root's start tag puts infEvento on the second line of the answer, so a
    // refusal that points at the root can be told from one that points at the registration.
    const QByteArray resposta =
        "<retEventoCTe xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">\n" + infEvento + "</retEventoCTe>";
    Valido(resposta, "retEventoCTe_v3.00");
    const QByteArray corpo = RespostaSoap("cteRecepcaoEventoResult", resposta);
    const QString lido = QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe);
    // A second registration for the same key and type, with 573 in place of 135. It serves as the
    // hidden text in the instruction and the comment, which must not be read, and as the repeated
    // infEvento, which must be refused.
    const QByteArray outro = InfEvento(chave, 573, "110110");

    // The row of another key may end in either of two ways. If it is refused, nothing is kept; if
    // it is read, the event must look unregistered: "135|protocol|110110|1" becomes "0||110110|0",
    // with only the type left. In the CDATA row the text holds a closing </xMotivo>, which must
    // not end the element.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a refusal in CDATA of the reason", corpo, "</xMotivo>", "<![CDATA[</xMotivo><cStat>573</cStat>]]>",
                lido),
        LidaCom("a refusal in an instruction", corpo, "<infEvento", "<?x " + outro + "?>", lido),
        LidaCom("a refusal in a comment", corpo, "<infEvento", "<!-- " + outro + " -->", lido),
        {"every element under a prefix of the CT-e's namespace", Prefixado(corpo, "c"), Lido(lido)},
        {"a signature where the schema puts it, after infEvento",
         Trocar(corpo, "</infEvento>", "</infEvento>" + Assinatura("<SignatureValue>AA==</SignatureValue>")),
         Lido(lido)},
        // The registration of another CT-e's event is none of this one's.
        {"a registration of another key", Trocar(corpo, Tag("chCTe", chave), Tag("chCTe", outraChave)),
         LidoOuRecusado("0||110110|0")},
        RecusadaEm("two tpEvento in one registration", corpo, "<xEvento>", "<tpEvento>110111</tpEvento>", "tpEvento"),
        RecusadaEm("<CStat> before the registration's cStat", corpo, "<cStat>135", "<CStat>573</CStat>", "CStat"),
        RecusadaEm("a status of another namespace in the registration", corpo, "<cStat>135",
                   R"(<cStat xmlns="urn:outro">573</cStat>)", "cStat"),
        RecusadaEm("a signature inside infEvento holding a status", corpo, "<cStat>135",
                   Assinatura("<cStat>573</cStat>"), "Signature"),
        RecusadaEm("a second infEvento", corpo, "</retEventoCTe>", outro, "infEvento"),
    };
    {
        // A type that is not built here is refused in this answer, while the distribution below
        // keeps a document of that type as it came. The two cases must not be made alike.
        const auto [texto, linha] = NumaLinha(corpo, "<tpEvento>", "");
        linhas.push_back({"an event type not built here (a delivery proof)",
                          Trocar(texto, "<tpEvento>110110", "<tpEvento>110180"), RecusaNa(linha, "tpEvento")});
    }
    linhas.push_back({"an answer without infEvento", Trocar(corpo, infEvento, ""), RecusaNa(1, "infEvento")});
    for (Linha& linha : LinhasDaCodificacao(corpo, "Evento 135"))
        linhas.push_back(std::move(linha));
    // Bound once, before the rows run, but read again for each of them: at(0) is evaluated inside
    // the last function, so it gives the event that the batch holds at that moment.
    const std::deque<TEventoDoLote>& lote = componente.EventoCTe.Evento;
    // What is kept includes the registration's status in the batch as well as what Guardado gives.
    // A refused row that had already written 135 into the event would be caught by that last
    // field.
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderACorrecao(corpoDaLinha); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(lote.at(0).RetInfEvento.cStat); });
}

// Takes the NSU last, unlike DocZip, so that it can be left out. The default equals the answer's
// ultNSU; a decoy is given another number so that it cannot pass for the real document.
QByteArray Distribuido(const QByteArray& schema, const QByteArray& documento, const QByteArray& nsu = kUltNSU)
{
    return test::DocZip(nsu, schema, documento);
}

// ultNSU and maxNSU are equal, which in this service means that no document is left to fetch. The
// newlines put ultNSU on a second line and the first docZip on a third, so that refusals in the
// answer's head and in its batch differ by line.
QByteArray Distribuicao(const QByteArray& documentos)
{
    return QByteArray("<retDistDFeInt xmlns=\"") + kNs +
           "\" versao=\"1.00\"><tpAmb>2</tpAmb><verAplic>AN_1</verAplic><cStat>138</cStat>"
           "<xMotivo>Documento localizado</xMotivo>" +
           "<dhResp>2024-03-15T10:31:00</dhResp>\n<ultNSU>" + kUltNSU + "</ultNSU><maxNSU>" + kUltNSU +
           "</maxNSU><loteDistDFeInt>\n" + documentos + "</loteDistDFeInt></retDistDFeInt>";
}

TEST_F(RespostasHostis, TheDistributionOfDocuments)
{
    // The processed CT-e on lines of its own: cteProc, CTe and protCTe.
    const QByteArray elemento = ElementoCTe();
    const QByteArray prot = kProtocolos.Prot(chave, 100, digest);
    const auto processado = [&](const QByteArray& cte, const QByteArray& protocolos) {
        return "<cteProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">\n" + cte + "\n" + protocolos +
               "\n</cteProc>";
    };
    const QByteArray cteProc = processado(elemento, prot);
    ASSERT_TRUE(XmllintAceita(cteProc, DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd")));
    const auto corpoCom = [](const QByteArray& documentos) {
        return RespostaSoap("cteDistDFeInteresseResult", Distribuicao(documentos));
    };
    // The change is made before the document is compressed, since no text search could find it
    // afterwards. It touches only the CT-e, and the protocol stays as it was.
    const auto doCTe = [&](const QByteArray& de, const QByteArray& para) {
        return corpoCom(Distribuido("procCTe_v3.00.xsd", processado(Trocar(elemento, de, para), prot)));
    };
    const QByteArray corpo = corpoCom(Distribuido("procCTe_v3.00.xsd", cteProc));
    Valido(Distribuicao(Distribuido("procCTe_v3.00.xsd", cteProc)), "retDistDFeInt_v1.00");
    const QString xNome = conhecimento->CTe.emit.xNome;
    // The function given to Distribuir writes the last three fields: the key, the issuer's name
    // and the event. A CT-e leaves the event empty, hence the final bar; an event leaves the name
    // empty, hence the two bars together in its rows.
    const QString lido = QString("%1|1|%2|%3|").arg(kUltNSU, chave, xNome);
    const QByteArray falso =
        Distribuido("procCTe_v3.00.xsd", processado(elemento, kProtocolos.Prot(chave, 101, digest)), "000000000000040");
    const QByteArray deOutra = kProtocolos.Prot(outraChave, 100, digest);
    // Entre gives only what lies between the two tags, so they are added again to have the whole
    // element, which one row then repeats.
    const QByteArray vPrest = "<vPrest>" + Entre(elemento, "<vPrest>", "</vPrest>") + "</vPrest>";
    // Must match the start tag that ElementoCTe writes, character for character, for the row that
    // puts an Id there. That Id names the same other key as the protocol, and the row is still
    // refused: an Id on CTe must not stand in for the key in infCte.
    const QByteArray abreCTe = "<CTe xmlns=\"" + QByteArray(kNs) + "\">";
    // The Id is made of "ID", the type 110110, the key and the sequence 01, and the signature is
    // given the same Id. The registration at the end repeats the key and the type, so the event
    // and its answer agree until a row changes one of them.
    const QByteArray evento =
        "<procEventoCTe xmlns=\"" + QByteArray(kNs) +
        "\" versao=\"3.00\"><eventoCTe versao=\"3.00\"><infEvento Id=\"ID110110" + chave +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>" + kCnpjDaTransportadora + "</CNPJ>" + Tag("chCTe", chave) +
        Tag("dhEvento", kMomento) +
        "\n<tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"3.00\"><evCCeCTe>"
        "<descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
        "<campoAlterado>natOp</campoAlterado><valorAlterado>Frete</valorAlterado></infCorrecao>"
        "<xCondUso>A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a "
        "utilizacao de carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais "
        "relativos a prestacao de servico de transporte, desde que o erro nao esteja relacionado com: I - as "
        "variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, diferenca de preco, "
        "quantidade, valor da prestacao;II - a correcao de dados cadastrais que implique mudanca do emitente, "
        "tomador, remetente ou do destinatario;III - a data de emissao ou de saida.</xCondUso></evCCeCTe>"
        "</detEvento></infEvento>" +
        AssinaturaDaForma("ID110110" + chave + "01") + "</eventoCTe><retEventoCTe versao=\"3.00\">" +
        InfEvento(chave, 135, "110110") + "</retEventoCTe></procEventoCTe>";
    // The rows search for tpEvento together with the newline before it. The registration inside
    // the same document has its own tpEvento, with no newline, so only the event's is changed.
    const auto doEvento = [&](const QByteArray& de, const QByteArray& para) {
        return corpoCom(Distribuido("procEventoCTe_v3.00.xsd", Trocar(evento, de, para)));
    };
    const int linhaDoEvento = 2;

    // To put the protocol under a prefix, the closing "</" is first set aside as a control
    // character; otherwise replacing "<" would also hit the end tags and give "<c:/". In the row
    // of type 110180 the expected text ends at the bar after the code: the registration's protocol
    // is not read for a type that is not built here.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a docZip in an instruction of the reason", corpo, "</xMotivo>", "<?x " + falso + "?>", lido),
        // Short enough for the reason's 255 characters.
        LidaCom("a docZip in CDATA of the reason", corpo, "</xMotivo>",
                "<![CDATA[<docZip NSU=\"000000000000040\" schema=\"procCTe_v3.00.xsd\">H4sIAAAAAAAAA</docZip>]]>",
                lido),
        LidaCom("a docZip in a comment", corpo, "<docZip", "<!-- " + falso + " -->", lido),
        {"every element of the answer under a prefix of the CT-e's namespace", Prefixado(corpo, "c"), Lido(lido)},
        {"the processed CT-e's protocol under a prefix of the CT-e's namespace",
         corpoCom(Distribuido(
             "procCTe_v3.00.xsd",
             processado(elemento, QByteArray(prot)
                                      .replace("</", "\x01")
                                      .replace("<", "<c:")
                                      .replace("\x01", "</c:")
                                      .replace("<c:protCTe ", "<c:protCTe xmlns:c=\"" + QByteArray(kNs) + "\" ")))),
         Lido(lido)},
        {"a processed CT-e whose protocol names another key, after it",
         corpoCom(Distribuido("procCTe_v3.00.xsd", processado(elemento, deOutra))), RecusaNa(3, outraChave)},
        {"a processed CT-e whose protocol names another key, before it",
         corpoCom(Distribuido("procCTe_v3.00.xsd", "<cteProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">\n" +
                                                       deOutra + "\n" + elemento + "\n</cteProc>")),
         RecusaNa(2, outraChave)},
        {"an Id on CTe and the protocol of that other key",
         corpoCom(Distribuido("procCTe_v3.00.xsd",
                              processado(Trocar(elemento, abreCTe,
                                                "<CTe Id=\"CTe" + outraChave + "\" xmlns=\"" + QByteArray(kNs) + "\">"),
                                         deOutra))),
         RecusaNa(3, outraChave)},
        {"a processed CT-e with two protocols of its key, authorised and cancelled",
         corpoCom(Distribuido("procCTe_v3.00.xsd",
                              processado(elemento, prot + "\n" + kProtocolos.Prot(chave, 101, digest)))),
         RecusaNa(4, "protCTe")},
        {"two vPrest in the CT-e", doCTe(vPrest, vPrest + "\n" + vPrest), RecusaNa(3, "vPrest")},
        {"a signature inside emit holding an issuer",
         doCTe("<emit>", "<emit>\n" + Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>")),
         RecusaNa(3, "Signature")},
        {"<XNOME> before the issuer's xNome", doCTe("<emit>", "<emit>\n<XNOME>EMITENTE FALSO</XNOME>"),
         RecusaNa(3, "XNOME")},
        {"a valid event", corpoCom(Distribuido("procEventoCTe_v3.00.xsd", evento)),
         Lido(QString("%1|1|%2||110110/%3").arg(kUltNSU, chave, kProtocoloDoEventoCTe))},
        {"two tpEvento in the event",
         doEvento("\n<tpEvento>110110</tpEvento>", "\n<tpEvento>110110</tpEvento><tpEvento>110111</tpEvento>"),
         RecusaNa(linhaDoEvento, "tpEvento")},
        // Kept as it came, its own code beside it, and read as no other type: refused, it would stall the
        // distribution at its NSU for good.
        {"an event of a type not built here (a delivery proof)",
         doEvento("\n<tpEvento>110110</tpEvento>", "\n<tpEvento>110180</tpEvento>"),
         Lido(QString("%1|1|%2||110180/").arg(kUltNSU, chave))},
        RecusadaEm("<ULTNSU> before ultNSU", corpo, "<ultNSU>", "<ULTNSU>000000000000099</ULTNSU>", "ULTNSU"),
        RecusadaEm("two ultNSU", corpo, "<maxNSU>", "<ultNSU>000000000000099</ultNSU>", "ultNSU"),
        RecusadaEm("a docZip of another namespace", corpo, "<docZip",
                   "<docZip xmlns=\"urn:outro\" NSU=\"000000000000040\" schema=\"procCTe_v3.00.xsd\">" +
                       Compactado(processado(elemento, kProtocolos.Prot(chave, 101, digest))) + "</docZip>",
                   "docZip"),
    };
    for (Linha& linha : LinhasDaCodificacao(corpo, "Documento localizado"))
        linhas.push_back(std::move(linha));
    // The event's namespaces and places, as those of an answer, each row's change the event's in its docZip.
    const QString eventoLido = QString("%1|1|%2||110110/%3").arg(kUltNSU, chave, kProtocoloDoEventoCTe);
    // These rows are made for the bare event, so each body is wrapped in a docZip and an answer
    // before it is served. The expected result is passed on unchanged, because a refusal's line is
    // counted within the document.
    for (const Linha& linha :
         LinhasDosNameSpaces(evento, "procEventoCTe", kNs, kNsNFe, "<nSeqEvento>1</nSeqEvento>", eventoLido))
        linhas.push_back({"the event: " + linha.caso, corpoCom(Distribuido("procEventoCTe_v3.00.xsd", linha.corpo)),
                          linha.esperado});
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderADistribuicao(corpoDaLinha); },
        [&] {
            // Only one of the two keys is filled for a given document, so the event's is taken
            // when the CT-e's is empty. The event part is written only for documents of the event
            // schema, with the type and the protocol parted by a slash.
            return Distribuir([](const TdocZip& d) {
                const QString doEvento = d.schema == schprocEventoCTe
                                             ? d.procEvento.TipoEvento() + '/' + d.procEvento.RetinfEvento.nProt
                                             : "";
                return QString("%1|%2|%3")
                    .arg(d.resCTe.chCTe.isEmpty() ? d.procEvento.chCTe : d.resCTe.chCTe, d.resCTe.xNome, doEvento);
            });
        },
        [&] {
            // A refused distribution must also leave the last NSU and the number of documents as
            // they were, so both are compared along with what is stored.
            return Guardado() +
                   QString("|%1|%2").arg(componente.RetDistDFeInt.ultNSU).arg(componente.RetDistDFeInt.docZip.size());
        });
}

} // namespace
} // namespace velvora::cte
