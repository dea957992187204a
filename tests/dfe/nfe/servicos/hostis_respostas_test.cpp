// The NF-e services' answers, each valid by its published schema and then changed in one way that XML's rules or the
// schema decide: status, consultation, receipt, events and distribution, through the component and the loopback
// authority. Each row reads what the markup holds at its place, or is refused at its line with nothing kept.
#include "base/arquivos.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/respostas_conferidas.h"
#include "respostas.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

// The second namespace given to the builders of namespace rows for the service status and for the
// note summary. It is the CT-e's, a real namespace of the same portal, so a reader that settled
// for a familiar prefix of the address instead of the whole name would be caught.
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
// A key that is not the fixture's note's. Rows plant it where a reader picking the wrong element
// would find it, so it either turns up in the text read, which fails the row, or is the very word
// that the refusal must name.
constexpr const char* kOutraChave = "35240311444777000161550010000000021000000020";

// Fixes the namespace to the NF-e's, so rows give only the document and the prefix. The call
// inside must stay qualified: this function hides the three-argument one from an unqualified
// lookup.
QByteArray Prefixado(const QByteArray& xml, const QByteArray& prefixo)
{
    return hostis::Prefixado(xml, prefixo, kNs);
}

// Adds nothing to its base; it gives these tests a suite name of their own while they use the
// base's note, component, services and loopback authority.
struct RespostasHostis : RespostasDaNFe {};

// Starts from one valid answer with status 107. LinhasDoStatus derives the changed bodies from it,
// and JulgarLido runs each one through Status().
TEST_F(RespostasHostis, TheStatusOfTheService)
{
    const QByteArray resposta =
        Raiz("retConsStatServ", 107, {}, "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<tMed>3</tMed>");
    // The schema is applied to the bare answer, before RespostaSoap puts it in its envelope. The
    // check has to come first: a row's refusal proves something only if the text was valid before
    // its single change.
    Valido(resposta, "retConsStatServ_v4.00");
    const QByteArray corpo = RespostaSoap("nfeStatusServicoNF2Result", resposta);
    JulgarLido(LinhasDoStatus(corpo, "retConsStatServ", kNs, kNsCTe), [&] { return Status(); });
}

// The issue's example: a cancelled note's answer whose application version holds an authorisation.
TEST_F(RespostasHostis, TheConsultationOfANote)
{
    const QByteArray cabeca = "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave);
    const QByteArray prot = kProtocolos.Prot(chave, 100, digest);
    const QByteArray resposta = Raiz("retConsSitNFe", 100, {}, cabeca + prot);
    // The cancelled answer carries no protNFe at all. Any protocol status or number read from it
    // can therefore only have come from the text that a row plants.
    const QByteArray cancelada = Raiz("retConsSitNFe", 101, {}, cabeca);
    Valido(resposta, "retConsSitNFe_v4.00");
    Valido(cancelada, "retConsSitNFe_v4.00");
    const QByteArray corpo = RespostaSoap("nfeConsultaNF2Result", "\n" + resposta);
    const QByteArray deCancelada = RespostaSoap("nfeConsultaNF2Result", "\n" + cancelada);
    // The fields are the answer's status, the protocol's number, the protocol's status and the
    // protocol's key. Both statuses are 100 here, while the cancelled answer gives 101, no number,
    // 0 and no key because it has no protocol to read.
    const QString lido = QString("100|%1|100|%2").arg(kProtocolo, chave);
    const QString cancelado = "101||0|";
    // Built by the same call as the one inside prot, so it can serve as the exact text to search
    // for when the rows below replace or remove the infProt.
    const QByteArray infProt = kProtocolos.Inf(chave, 100, digest);
    // Has the note's own key and digest and differs only in its status, 101. A comparison of keys
    // could not turn it away, so only the rule of a single protNFe refuses it.
    const QByteArray segundo = "<protNFe versao=\"4.00\">" + kProtocolos.Inf(chave, 101, digest) + "</protNFe>";
    // Of a reason's 255 characters at most.
    const QByteArray curto =
        "<protNFe versao=\"4.00\"><infProt>" + Tag("chNFe", chave) + "<cStat>100</cStat></infProt></protNFe>";

    // LidaCom and RecusadaEm put their piece just ahead of the anchor. The anchor of the
    // protocol's status runs on into "<xMotivo>Uso" because the answer's own cStat is also 100. In
    // the row with the prefix declared on the root, closing tags are set aside as \x01 before "<"
    // is replaced, or they would be prefixed wrongly: <cStat>100</cStat> becomes
    // <cStat>100\x01cStat>, then <n:cStat>100\x01cStat>, then <n:cStat>100</n:cStat>.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        {"a valid answer of a cancelled note", deCancelada, Lido(cancelado)},
        LidaCom("an authorisation in an instruction", deCancelada, "</verAplic>", "<?x <cStat>100</cStat>?>",
                cancelado),
        LidaCom("an authorisation in CDATA", deCancelada, "</verAplic>", "<![CDATA[<cStat>1</cStat>]]>", cancelado),
        LidaCom("an authorisation in a comment", deCancelada, "</verAplic>", "<!-- <cStat>100</cStat> -->", cancelado),
        LidaCom("a protocol in CDATA of the reason", deCancelada, "</xMotivo>", "<![CDATA[" + curto + "]]>", cancelado),
        LidaCom("another key in an instruction before chNFe", corpo, "<chNFe>",
                "<?x <chNFe>" + QByteArray(kOutraChave) + "</chNFe>?>", lido),
        LidaCom("another key in a comment before chNFe", corpo, "<chNFe>",
                "<!-- <chNFe>" + QByteArray(kOutraChave) + "</chNFe> -->", lido),
        LidaCom("another key in CDATA of the reason", corpo, "</xMotivo>",
                "<![CDATA[</xMotivo><chNFe>" + QByteArray(kOutraChave) + "</chNFe>]]>", lido),
        {"every element under a prefix of the NF-e's namespace", Prefixado(corpo, "n"), Lido(lido)},
        {"the protocol under a prefix that the root declares",
         Trocar(
             Trocar(corpo, " versao=\"4.00\"><tpAmb>", " versao=\"4.00\" xmlns:n=\"" + QByteArray(kNs) + "\"><tpAmb>"),
             prot, QByteArray(prot).replace("</", "\x01").replace("<", "<n:").replace("\x01", "</n:")),
         Lido(lido)},
        {"a signature where the schema puts it, after infProt",
         Trocar(corpo, "</infProt></protNFe>",
                "</infProt>" + Assinatura("<SignedInfo>" + AssinadoPor("#ID135240000000001")) + "</protNFe>"),
         Lido(lido)},
        RecusadaEm("a second protocol of the note's key, cancelled", corpo, "</retConsSitNFe>", segundo, "protNFe"),
        RecusadaEm("a second infProt, cancelled", corpo, "</protNFe>", kProtocolos.Inf(chave, 101, digest), "infProt"),
        RecusadaEm("<CSTAT> before the protocol's cStat", corpo, "<cStat>100</cStat><xMotivo>Uso", "<CSTAT>101</CSTAT>",
                   "CSTAT"),
        RecusadaEm("<ChNFe> after the answer's chNFe", corpo, "<protNFe",
                   "<ChNFe>" + QByteArray(kOutraChave) + "</ChNFe>", "ChNFe"),
        RecusadaEm("a number of another namespace before nProt", corpo, "<nProt>",
                   R"(<nProt xmlns="urn:outro">999999999999999</nProt>)", "nProt"),
        RecusadaEm("a signature inside infProt holding a status", corpo, "<cStat>100</cStat><xMotivo>Uso",
                   Assinatura("<cStat>101</cStat>"), "Signature"),
    };
    {
        // NumaLinha returns the text together with the line where the protocol then stands. The
        // rows of this block edit that text, not corpo, so that the line they expect matches the
        // body they send.
        const auto [texto, linha] = NumaLinha(corpo, "<protNFe", "");
        // Only the protocol's key changes; the answer's chNFe remains the note's. The refusal has
        // to name the foreign key itself, not an element.
        linhas.push_back({"the protocol of another key",
                          Trocar(texto, infProt, kProtocolos.Inf(kOutraChave, 100, digest)),
                          RecusaNa(linha, kOutraChave)});
        linhas.push_back({"a protocol without infProt", Trocar(texto, infProt, ""), RecusaNa(linha, "infProt")});
        // The search text begins at the infProt's opening tag because the answer has a tpAmb of
        // its own. Searching for the tpAmb alone could change that one instead.
        linhas.push_back(
            {"an environment out of its table in the protocol",
             Trocar(texto, "<infProt Id=\"ID135240000000001\"><tpAmb>2", "<infProt Id=\"ID135240000000001\"><tpAmb>5"),
             RecusaNa(linha, "tpAmb")});
    }
    // The encoding rows are moved out of the returned list, which lives until the loop ends.
    // "Motivo 100" is the reason's text in corpo, so it has to follow the status given to Raiz.
    for (Linha& linha : LinhasDaCodificacao(corpo, "Motivo 100"))
        linhas.push_back(std::move(linha));
    // The callbacks run in this order of purpose: prepare the row's answer, read it through the
    // component, and describe what is stored. The last includes the note's protocol status and
    // number, since a refused answer must leave those as they were.
    Julgar(
        linhas,
        [&](const QByteArray& corpoDaLinha) {
            // Each row gets a new note before its answer is set. Otherwise the protocol that an
            // accepted row left on the note could pass for the result of the next one.
            NovaNota();
            sefaz.Responder(corpoDaLinha);
        },
        [&] { return Consulta(); },
        [&] { return Guardado() + QString("|%1|%2").arg(nota->NFe.procNFe.cStat).arg(nota->NFe.procNFe.nProt); });
}

// A cancelled note's answer carries the cancellation, a processed event whose registration is read at its place.
TEST_F(RespostasHostis, TheConsultationOfACancelledNote)
{
    // The event used here is not written by hand: an authorised note is really cancelled through
    // the component, and the XML it kept is reused. The key and digest are then taken from that
    // note, not from the fixture's chave and digest.
    componente.NotasFiscais.Clear();
    NotaFiscal& autorizada = Autorizada();
    const QByteArray daNota = autorizada.NumID().toUtf8();
    const QByteArray digestDaNota = autorizada.NFe.signature.DigestValue.toUtf8();
    // Both answers of the authority, the consultation's and the event's, have to be in place
    // before Cancelamento is called.
    ResponderConsulta(autorizada, 100);
    ResponderEventos(RetEvento(QString(daNota), 135, "110111"));
    ASSERT_TRUE(componente.Cancelamento(kJustificativa));
    // Evento[0] exists only because the cancellation succeeded, which is why the assertion above
    // must stop the test on failure.
    const QByteArray evento = componente.EventoNFe.Evento[0].RetInfEvento.XML;
    ASSERT_TRUE(evento.startsWith("<procEventoNFe")) << evento.left(80).toStdString();
    // The registration is cut out with its tags put back, so that it is an exact piece of evento.
    // The event sent and its registration share element names such as chNFe and tpEvento, and a
    // replacement over the whole text could hit the wrong one.
    const QByteArray registro = "<retEvento" + Entre(evento, "<retEvento", "</retEvento>") + "</retEvento>";
    const QByteArray cabeca = "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", daNota);
    const auto resposta = [&](const QByteArray& oEvento) {
        return RespostaSoap(
            "nfeConsultaNF2Result",
            Raiz("retConsSitNFe", 101, {}, cabeca + kProtocolos.Prot(daNota, 100, digestDaNota) + "\n" + oEvento));
    };
    // Changes the registration alone and then puts it back into the event, leaving the event as
    // sent untouched.
    const auto noRegistro = [&](const QByteArray& de, const QByteArray& para) {
        return resposta(Trocar(evento, registro, Trocar(registro, de, para)));
    };
    // The answer says 101 while the note's protocol still says 100. The number expected is the
    // event's, not the authorisation's, and the final 1 counts the events. A reader that took the
    // number from protNFe would fail here.
    const QString lido = QString("101|%1|100|1").arg(kProtocoloDoEvento);
    const std::vector<Linha> linhas{
        {"a valid answer with the cancellation", resposta(evento), Lido(lido)},
        {"a status in an instruction of the registration", noRegistro("<cStat>", "<?x <cStat>573</cStat>?><cStat>"),
         Lido(lido)},
        {"a registration of another key", noRegistro(Tag("chNFe", daNota), Tag("chNFe", kOutraChave)),
         RecusaNa(2, kOutraChave)},
        {"two cStat in the registration", noRegistro("<xMotivo>", "<cStat>573</cStat><xMotivo>"), RecusaNa(2, "cStat")},
        {"<CSTAT> in the registration", noRegistro("<cStat>", "<CSTAT>573</CSTAT><cStat>"), RecusaNa(2, "CSTAT")},
        {"a signature inside the registration holding a status",
         noRegistro("<cStat>", Assinatura("<cStat>573</cStat>") + "<cStat>"), RecusaNa(2, "Signature")},
        {"two tpEvento in the registration", noRegistro("<nSeqEvento>", "<tpEvento>110110</tpEvento><nSeqEvento>"),
         RecusaNa(2, "tpEvento")},
    };
    Julgar(
        linhas, Resposta(),
        [&] {
            // The consultation is made by key alone, without passing a note, and the key is set
            // again before each run. What comes back is read from the service object, while the
            // authorised note's status is watched separately as state that must not move.
            servicos.Consulta.SetNFeChave(QString(daNota));
            servicos.Consulta.Executar();
            const TNFeConsulta& c = servicos.Consulta;
            return QString("%1|%2|%3|%4")
                .arg(c.cStat)
                .arg(c.Protocolo)
                .arg(c.protNFe.cStat)
                .arg(c.procEventoNFe.size());
        },
        [&] { return Guardado() + QString("|%1").arg(autorizada.NFe.procNFe.cStat); });
}

// Sending a batch takes two answers: the first accepts it with a receipt number, the second gives
// the protocol under that receipt. Only the second is changed by the rows; the first stays valid
// throughout.
TEST_F(RespostasHostis, TheReceiptOfABatch)
{
    const QByteArray recebido = Raiz("retEnviNFe", 103, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                         "<tMed>1</tMed></infRec>");
    Valido(recebido, "retEnviNFe_v4.00");
    // The protocol is built with this digest text and not with the fixture's digest. The added
    // protocols below use the same text, so that they differ from the true one in their status
    // only.
    const QByteArray prot = kProtocolos.Prot(chave, 100, "RElHRVNU");
    const QByteArray resposta =
        Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo), "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "\n" + prot);
    // The digest is swapped in a copy, because replace changes the array it is called on and
    // resposta must keep its text for the rows.
    Valido(QByteArray(resposta).replace("RElHRVNU", digest), "retConsReciNFe_v4.00");
    const QByteArray corpo = RespostaSoap("nfeRetAutorizacaoResult", resposta);
    const QString lido = QString("100|%1|1").arg(kProtocolo);
    // A denial of the same note: same key, same digest, status 110. Were it read from a comment or
    // an instruction, the result would start with 110 where 100 is expected.
    const QByteArray negado = "<protNFe versao=\"4.00\">" + kProtocolos.Inf(chave, 110, "RElHRVNU") + "</protNFe>";
    // Of a reason's 255 characters at most.
    const QByteArray negadoCurto =
        "<protNFe versao=\"4.00\"><infProt>" + Tag("chNFe", chave) + "<cStat>110</cStat></infProt></protNFe>";

    // The answer's status is 104 and the protocol's 100, so each can be singled out by its value.
    // The last row puts 105 between the answer's own 104 and its reason, which gives the root two
    // cStat.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a denial in CDATA of the reason", corpo, "</xMotivo>", "<![CDATA[" + negadoCurto + "]]>", lido),
        LidaCom("a denial in an instruction", corpo, "<protNFe", "<?x " + negado + "?>", lido),
        LidaCom("a denial in a comment", corpo, "<protNFe", "<!-- " + negado + " -->", lido),
        {"every element under a prefix of the NF-e's namespace", Prefixado(corpo, "n"), Lido(lido)},
        {"a signature where the schema puts it, after infProt",
         Trocar(corpo, "</infProt></protNFe>",
                "</infProt>" + Assinatura("<SignatureValue>AA==</SignatureValue>") + "</protNFe>"),
         Lido(lido)},
        RecusadaEm("a second protocol of the note's key, denied", corpo, "</retConsReciNFe>", negado, "protNFe"),
        RecusadaEm("a second infProt, denied", corpo, "</protNFe>", kProtocolos.Inf(chave, 110, "RElHRVNU"), "infProt"),
        RecusadaEm("<CSTAT> before the protocol's cStat", corpo, "<cStat>100</cStat><xMotivo>Uso", "<CSTAT>110</CSTAT>",
                   "CSTAT"),
        RecusadaEm("a status of another namespace in the protocol", corpo, "<cStat>100</cStat><xMotivo>Uso",
                   R"(<cStat xmlns="urn:outro">110</cStat>)", "cStat"),
        RecusadaEm("a signature inside infProt holding a status", corpo, "<cStat>100</cStat><xMotivo>Uso",
                   Assinatura("<cStat>110</cStat>"), "Signature"),
        RecusadaEm("two cStat in the answer", corpo, "<xMotivo>Motivo 104", "<cStat>105</cStat>", "cStat"),
    };
    {
        const auto [texto, linha] = NumaLinha(corpo, "<infProt", "");
        linhas.push_back(
            {"an environment out of its table in the protocol",
             Trocar(texto, "<infProt Id=\"ID135240000000001\"><tpAmb>2", "<infProt Id=\"ID135240000000001\"><tpAmb>5"),
             RecusaNa(linha, "tpAmb")});
    }
    {
        // The protocol's status is not the answer's; the refusal stands where the status belongs.
        const auto [texto, linha] = NumaLinha(corpo, "<xMotivo>Motivo 104", "");
        // Once the 104 is removed, the first cStat in the text is the protocol's 100. A search by
        // name through all descendants would accept it as the answer's status.
        linhas.push_back({"an answer without cStat, its protocol with one", Trocar(texto, "<cStat>104</cStat>", ""),
                          RecusaNa(linha, "cStat")});
    }
    for (Linha& linha : LinhasDaCodificacao(corpo, "Motivo 104"))
        linhas.push_back(std::move(linha));
    // The stored state is described differently here: files of the folder that hold "<prot", the
    // note's protocol status, and Confirmada(). A refused answer must therefore leave no protocol
    // on disk and no confirmation on the note.
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderAoLote(recebido, corpoDaLinha); },
        [&] { return Autorizacao(); },
        [&] {
            return OsQueTem(pasta.Caminho(), "<prot") +
                   QString("|%1|%2").arg(nota->NFe.procNFe.cStat).arg(nota->Confirmada());
        });
}

// Builds a registration with no namespace of its own, so it belongs to whatever its parent
// declares. Key, status and type vary; the sequence stays 1 and the protocol number is the same
// even for a refused event, which leaves the status to tell two registrations apart.
QByteArray RetEventoAssim(const QByteArray& chave, int cStat, const QByteArray& tipo)
{
    return R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chNFe", chave) + Tag("tpEvento", tipo) + "<xEvento>Carta de Correcao</xEvento>" +
           "<nSeqEvento>1</nSeqEvento>" + Tag("dhRegEvento", kMomento) + Tag("nProt", kProtocoloDoEvento) +
           "</infEvento></retEvento>";
}

TEST_F(RespostasHostis, TheAnswerToAnEvent)
{
    const QByteArray registro = RetEventoAssim(chave, 135, "110110");
    // The batch has status 128 and the registration 135. The rows rely on that difference: the
    // anchor "<cStat>135" can only be the registration's. The line break before the registration
    // also keeps it apart from the batch's own fields.
    const QByteArray resposta = QByteArray("<retEnvEvento xmlns=\"") + kNs +
                                "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
                                "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>\n" +
                                registro + "</retEnvEvento>";
    Valido(resposta, "retEnvEvento_v1.00");
    const QByteArray corpo = RespostaSoap("nfeRecepcaoEventoResult", resposta);
    // Starts with the registration's status, its protocol number and the event's type. For a
    // registration of another key the row below expects 0 and no number, yet still 110110.
    const QString lido = QString("135|%1|110110|1").arg(kProtocoloDoEvento);
    const QByteArray outro = RetEventoAssim(chave, 573, "110110");
    // Of a reason's 255 characters at most.
    const QByteArray outroCurto =
        "<retEvento versao=\"1.00\"><infEvento><cStat>573</cStat>" + Tag("chNFe", chave) + "</infEvento></retEvento>";

    // The second infEvento of the last row is cut from outro. Removing its opening text leaves a
    // string that begins with ">", which joins the "<infEvento" written before it; the closing
    // retEvento is then dropped, so one complete element with status 573 remains.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a refusal in CDATA of the reason", corpo, "</xMotivo>\n", "<![CDATA[" + outroCurto + "]]>", lido),
        LidaCom("a refusal in an instruction", corpo, "<retEvento", "<?x " + outro + "?>", lido),
        LidaCom("a refusal in a comment", corpo, "<retEvento", "<!-- " + outro + " -->", lido),
        {"every element under a prefix of the NF-e's namespace", Prefixado(corpo, "n"), Lido(lido)},
        {"a signature where the schema puts it, after infEvento",
         Trocar(corpo, "</infEvento></retEvento>",
                "</infEvento>" + Assinatura("<SignatureValue>AA==</SignatureValue>") + "</retEvento>"),
         Lido(lido)},
        // The registration of another note's event is none of this one's.
        {"a registration of another key", Trocar(corpo, Tag("chNFe", chave), Tag("chNFe", kOutraChave)),
         LidoOuRecusado("0||110110|0")},
        RecusadaEm("two tpEvento in one registration", corpo, "<xEvento>", "<tpEvento>110111</tpEvento>", "tpEvento"),
        RecusadaEm("<CStat> before the registration's cStat", corpo, "<cStat>135", "<CStat>573</CStat>", "CStat"),
        RecusadaEm("a status of another namespace in the registration", corpo, "<cStat>135",
                   R"(<cStat xmlns="urn:outro">573</cStat>)", "cStat"),
        RecusadaEm("a signature inside infEvento holding a status", corpo, "<cStat>135",
                   Assinatura("<cStat>573</cStat>"), "Signature"),
        RecusadaEm("a second infEvento in the registration", corpo, "</retEvento>",
                   "<infEvento" + hostis::Trocar(outro, "<retEvento versao=\"1.00\"><infEvento", "")
                                      .replace("</infEvento></retEvento>", "</infEvento>"),
                   "infEvento"),
    };
    {
        const auto [texto, linha] = NumaLinha(corpo, "<tpEvento>", "");
        linhas.push_back({"an event type not in its table", Trocar(texto, "<tpEvento>110110", "<tpEvento>999999"),
                          RecusaNa(linha, "tpEvento")});
    }
    {
        const auto [texto, linha] = NumaLinha(corpo, "<retEvento", "");
        // Takes out the whole registration and leaves an empty one. The refusal is expected at the
        // line of retEvento, since the missing child has no line of its own.
        linhas.push_back({"a registration without infEvento",
                          Trocar(texto, registro, "<retEvento versao=\"1.00\"></retEvento>"),
                          RecusaNa(linha, "infEvento")});
    }
    for (Linha& linha : LinhasDaCodificacao(corpo, "Lote de evento"))
        linhas.push_back(std::move(linha));
    // A reference, so the description below sees the list as it is when called. at(0) throws on an
    // empty list, so an event must already be there each time the state is described.
    const std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderACorrecao(corpoDaLinha); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(lote.at(0).RetInfEvento.cStat); });
}

// The number defaults to kUltNSU, which makes a single document agree with the ultNSU of the
// answer around it. Rows that plant a foreign document pass another number.
QByteArray Distribuido(const QByteArray& schema, const QByteArray& documento, const QByteArray& nsu = kUltNSU)
{
    return test::DocZip(nsu, schema, documento);
}

TEST_F(RespostasHostis, TheDistributionOfDocuments)
{
    // Two schemas are needed. The answer's own sees only compressed text inside a docZip, so the
    // summary has to be checked by itself before it is packed.
    const QByteArray resumo = ResumoDaNota(chave);
    Valido(resumo, "resNFe_v1.01");
    const QByteArray resposta = Distribuicao(kUltNSU, Distribuido("resNFe_v1.01.xsd", resumo));
    Valido(resposta, "retDistDFeInt_v1.01");
    const auto corpoCom = [](const QByteArray& documentos) {
        return RespostaSoap("nfeDistDFeInteresseResult", Distribuicao(kUltNSU, documentos));
    };
    const QByteArray corpo = corpoCom(Distribuido("resNFe_v1.01.xsd", resumo));
    // The total is compared as a number, so 7.50 in the markup is written 7.5. The last field is
    // empty because a note's summary carries no event.
    const QString lido = QString("%1|1|%2|7.5|Fornecedor A|").arg(kUltNSU, chave);
    const QByteArray falso = Distribuido("resNFe_v1.01.xsd", ResumoDaNota(kOutraChave), "000000000000040");
    // The change is made before the summary is compressed, so the markup under test is that of the
    // inner document and the answer around it stays valid.
    const auto doResumo = [&](const QByteArray& de, const QByteArray& para) {
        return corpoCom(Distribuido("resNFe_v1.01.xsd", Trocar(resumo, de, para)));
    };
    const int linhaDoVNF = 2;
    // A processed note whose protocol names another key, before or after the note.
    const QByteArray elemento = ElementoNFe(nota->XMLAssinado());
    const auto processada = [&](const QByteArray& antes, const QByteArray& depois) {
        return "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"4.00\">" + antes + elemento + depois + "</nfeProc>";
    };
    const QByteArray deOutra = kProtocolos.Prot(kOutraChave, 100, digest);

    // CDATA is text, so the row that hides a total in the supplier's name expects the name to hold
    // that markup literally while the total remains 7.5. The valid processed note has
    // versao="4.00" turned into "3.10" under a schema name that still says 4.00, and is read all
    // the same. The row with an Id on NFe makes that Id agree with the protocol, so it is refused
    // only if the key comes from the note's proper place.
    std::vector<Linha> linhas{
        {"a valid answer", corpo, Lido(lido)},
        LidaCom("a docZip in an instruction of the reason", corpo, "</xMotivo>", "<?x " + falso + "?>", lido),
        LidaCom("a docZip in CDATA of the reason", corpo, "</xMotivo>",
                "<![CDATA[<docZip NSU=\"000000000000040\" schema=\"resNFe_v1.01.xsd\">H4sIAAAAAAAAA</docZip>]]>", lido),
        LidaCom("a docZip in a comment", corpo, "<docZip", "<!-- " + falso + " -->", lido),
        {"every element of the answer under a prefix of the NF-e's namespace", Prefixado(corpo, "n"), Lido(lido)},
        {"every element of the summary under a prefix of the NF-e's namespace",
         corpoCom(Distribuido("resNFe_v1.01.xsd", Prefixado(resumo, "r"))), Lido(lido)},
        {"a total in an instruction of the summary", doResumo("\n<vNF>", "\n<?x <vNF>99999.99</vNF>?><vNF>"),
         Lido(lido)},
        {"a total in CDATA of the summary's name",
         doResumo("Fornecedor A</xNome>", "Fornecedor A<![CDATA[</xNome><vNF>99999.99</vNF>]]></xNome>"),
         Lido(QString(lido).replace("Fornecedor A", "Fornecedor A</xNome><vNF>99999.99</vNF>"))},
        {"<VNF> before the summary's vNF", doResumo("\n<vNF>", "\n<VNF>99999.99</VNF><vNF>"),
         RecusaNa(linhaDoVNF, "VNF")},
        {"two vNF in the summary", doResumo("\n<vNF>7.50</vNF>", "\n<vNF>7.50</vNF><vNF>99999.99</vNF>"),
         RecusaNa(linhaDoVNF, "vNF")},
        {"a total of another namespace in the summary",
         doResumo("\n<vNF>", "\n<vNF xmlns=\"urn:outro\">99999.99</vNF><vNF>"), RecusaNa(linhaDoVNF, "vNF")},
        {"a signature in the summary holding a total",
         doResumo("\n<vNF>", "\n" + Assinatura("<vNF>99999.99</vNF>") + "<vNF>"), RecusaNa(linhaDoVNF, "Signature")},
        {"a summary without its key", doResumo(Tag("chNFe", chave), ""), RecusaNa(1, "chNFe")},
        {"a summary of another namespace",
         corpoCom(Distribuido("resNFe_v1.01.xsd", QByteArray(resumo).replace(kNs, "urn:outro"))),
         RecusaNa(1, "resNFe")},
        RecusadaEm("<ULTNSU> before ultNSU", corpo, "<ultNSU>", "<ULTNSU>000000000000099</ULTNSU>", "ULTNSU"),
        RecusadaEm("two ultNSU", corpo, "<maxNSU>", "<ultNSU>000000000000099</ultNSU>", "ultNSU"),
        RecusadaEm("a docZip of another namespace", corpo, "<docZip",
                   "<docZip xmlns=\"urn:outro\" NSU=\"000000000000040\" schema=\"resNFe_v1.01.xsd\">" +
                       Compactado(ResumoDaNota(kOutraChave)) + "</docZip>",
                   "docZip"),
        {"a valid processed note",
         corpoCom(Distribuido("procNFe_v4.00.xsd", processada({}, "\n" + kProtocolos.Prot(chave, 100, digest))
                                                       .replace("versao=\"4.00\"", "versao=\"3.10\""))),
         Lido(QString("%1|1|%2|10|Comercial Exemplo Ltda|").arg(kUltNSU, chave))},
        {"an Id on NFe and the protocol of that other key",
         corpoCom(Distribuido("procNFe_v4.00.xsd", "<nfeProc xmlns=\"" + QByteArray(kNs) + "\" versao=\"4.00\">" +
                                                       Trocar(elemento, "<NFe xmlns=",
                                                              "<NFe Id=\"NFe" + QByteArray(kOutraChave) + "\" xmlns=") +
                                                       "\n" + deOutra + "</nfeProc>")),
         RecusaNa(2, kOutraChave)},
        {"a processed note whose protocol names another key, after it",
         corpoCom(Distribuido("procNFe_v4.00.xsd", processada({}, "\n" + deOutra))), RecusaNa(2, kOutraChave)},
        {"a processed note whose protocol names another key, before it",
         corpoCom(Distribuido("procNFe_v4.00.xsd", processada("\n" + deOutra + "\n", {}))), RecusaNa(2, kOutraChave)},
        {"a processed note with two protocols of its key, authorised and cancelled",
         corpoCom(Distribuido("procNFe_v4.00.xsd", processada({}, kProtocolos.Prot(chave, 100, digest) + "\n" +
                                                                      kProtocolos.Prot(chave, 101, digest)))),
         RecusaNa(2, "protNFe")},
    };
    // A summary of an event and a processed event: each field at its place.
    const QByteArray resumoDeEvento = "<resEvento xmlns=\"" + QByteArray(kNs) +
                                      "\" versao=\"1.01\"><cOrgao>35</cOrgao>"
                                      "<CNPJ>11444777000161</CNPJ>" +
                                      Tag("chNFe", chave) + Tag("dhEvento", kMomento) +
                                      "\n<tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
                                      "<xEvento>Cancelamento</xEvento>" +
                                      Tag("dhRecbto", kMomento) + Tag("nProt", kProtocoloDoEvento) + "</resEvento>";
    Valido(resumoDeEvento, "resEvento_v1.01");
    const auto doEvento = [&](const QByteArray& de, const QByteArray& para) {
        return corpoCom(Distribuido("resEvento_v1.01.xsd", Trocar(resumoDeEvento, de, para)));
    };
    // An event's summary fills no note fields, hence the total 0 and the empty name. The key comes
    // from the event, and the last field joins its type and protocol number.
    const QString eventoLido = QString("%1|1|%2|0||110111/%3").arg(kUltNSU, chave, kProtocoloDoEvento);
    linhas.push_back({"a valid summary of an event", corpoCom(Distribuido("resEvento_v1.01.xsd", resumoDeEvento)),
                      Lido(eventoLido)});
    linhas.push_back(
        {"a summary of an event with two tpEvento",
         doEvento("\n<tpEvento>110111</tpEvento>", "\n<tpEvento>110111</tpEvento><tpEvento>110110</tpEvento>"),
         RecusaNa(2, "tpEvento")});
    linhas.push_back({"<NPROT> before the event summary's nProt", doEvento("<nProt>", "\n<NPROT>1</NPROT><nProt>"),
                      RecusaNa(3, "NPROT")});
    // The event's name is not among the fields compared, so the expected text is unchanged; the
    // planted 1 would show as the protocol number if it were read.
    linhas.push_back(
        {"a protocol number in CDATA of the event's name",
         doEvento("Cancelamento</xEvento>", "Cancelamento<![CDATA[</xEvento><nProt>1</nProt>]]></xEvento>"),
         Lido(eventoLido)});
    for (Linha& linha : LinhasDaCodificacao(corpo, "Documento localizado"))
        linhas.push_back(std::move(linha));
    // The summary's namespaces and places, as those of an answer, each row's change the summary's in its docZip.
    const std::vector<Linha> doResumoAoLugar = Juntas({
        LinhasDosNameSpaces(resumo, "resNFe", kNs, kNsCTe, "<vNF>7.50</vNF>", lido),
        {ExigidoSoAbaixo(resumo, "<vNF>7.50</vNF>", 1)},
    });
    // Packs each summary in a docZip and an answer. The expectation carries over untouched because
    // lines are counted within the summary. The rows are const and are copied, unlike those of the
    // encoding loop.
    for (const Linha& linha : doResumoAoLugar)
        linhas.push_back(
            {"the summary: " + linha.caso, corpoCom(Distribuido("resNFe_v1.01.xsd", linha.corpo)), linha.esperado});
    const TRetDistDFeInt& retorno = servicos.DistribuicaoDFe.retDistDFeInt;
    Julgar(
        linhas, [&](const QByteArray& corpoDaLinha) { ResponderADistribuicao(corpoDaLinha); },
        [&] {
            // Describes one document by its schema. A summary of an event gives its key from
            // resEvento; the other kinds give it from resNFe, which a processed note fills too, as
            // its row expects a total and a name.
            return Distribuir([](const TdocZip& d) {
                const QString evento = d.schema == schresEvento ? d.resEvento.CodigoDoEvento + '/' + d.resEvento.nProt
                                       : d.schema == schprocEventoNFe
                                           ? d.procEvento.TipoEvento() + '/' + d.procEvento.RetinfEvento.nProt
                                           : QString();
                // The name and the event go in through one call to arg, which fills both places in
                // a single pass. Chained calls would search the name, which comes from the
                // document, for further place markers.
                return QString("%1|%2|%3|%4")
                    .arg(d.schema == schresEvento ? d.resEvento.chNFe : d.resNFe.chNFe)
                    .arg(d.resNFe.vNF.ToDouble())
                    .arg(d.resNFe.xNome, evento);
            });
        },
        [&] { return Guardado() + QString("|%1|%2").arg(retorno.ultNSU).arg(retorno.docZip.size()); });
}

} // namespace
} // namespace velvora::nfe
