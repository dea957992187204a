// An answer of the CT-e's services is taken only for what was asked: an event's registration for the key, type and
// sequence of the event, with the published schemas in the folder and without those of what comes in. Each row is a
// valid answer of its schema changed in one way; it is read as it says, or refused at its line naming the element,
// with nothing kept.
#include "respostas.h"

namespace velvora::cte {
namespace {

using namespace test;
using namespace test::hostis;

using RespostasDoPedido = RespostasDoCTe;

constexpr const char* kOutraChave = "35240311444777000161570010000000021000000020";

/// A registration as the schema lets it be; `tipo` or `sequencia` empty leave the element out.
QByteArray Registro(const QByteArray& chave, int cStat, const QByteArray& tipo, const QByteArray& sequencia)
{
    return "<retEventoCTe xmlns=\"" + QByteArray(kNs) + "\" versao=\"3.00\">\n" +
           R"(<infEvento Id="ID135240000000777"><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chCTe", chave) + (tipo.isEmpty() ? QByteArray() : Tag("tpEvento", tipo)) +
           "<xEvento>Carta de Correcao</xEvento>" +
           (sequencia.isEmpty() ? QByteArray() : Tag("nSeqEvento", sequencia)) + Tag("dhRegEvento", kMomento) +
           Tag("nProt", kProtocoloDoEventoCTe) + "</infEvento></retEventoCTe>";
}

TEST_F(RespostasDoPedido, AnEventIsRegisteredOnlyByTheAnswerOfItsKeyTypeAndSequence)
{
    const auto linha = [&](std::string caso, const QByteArray& registro, const Esperado& esperado) {
        Valido(registro, "retEventoCTe_v3.00");
        return Linha{std::move(caso), RespostaSoap("cteRecepcaoEventoResult", registro), esperado};
    };
    const int noRegistro = LinhaDe(RespostaSoap("cteRecepcaoEventoResult", Registro(chave, 135, "", "")), "<infEvento");
    const QString registrado = QString("135|%1|110110|1").arg(kProtocoloDoEventoCTe);
    const std::vector<Linha> linhas{
        linha("the answer of the letter", Registro(chave, 135, "110110", "1"), Lido(registrado)),
        linha("a sequence with a zero to its left", Registro(chave, 135, "110110", "01"), Lido(registrado)),
        linha("the registration of sequence 2", Registro(chave, 135, "110110", "2"),
              RecusaNa(noRegistro, "nSeqEvento")),
        linha("the registration of a cancellation", Registro(chave, 135, "110111", "1"),
              RecusaNa(noRegistro, "tpEvento")),
        linha("a refusal of another sequence", Registro(chave, 573, "110110", "3"), RecusaNa(noRegistro, "nSeqEvento")),
        linha("a registration of another key", Registro(kOutraChave, 135, "110110", "1"),
              RecusaNa(noRegistro, "chCTe")),
        linha("a registration that names no type", Registro(chave, 135, "", "1"), RecusaNa(noRegistro, "infEvento")),
        linha("a registration that names no sequence", Registro(chave, 134, "110110", ""),
              RecusaNa(noRegistro, "infEvento")),
    };
    const std::deque<TEventoDoLote>& lote = componente.EventoCTe.Evento;
    JulgarComESemSchemas(
        linhas, [&](const QByteArray& corpo) { ResponderACorrecao(corpo); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(lote.at(0).RetInfEvento.cStat); });

    ResponderACorrecao(linhas[3].corpo);
    EXPECT_THAT(MensagemLancada([&] { componente.EnviarEvento(1); }),
                Contem("o elemento <tpEvento> dá o tipo 110111, e o evento pedido da chave " + chave +
                       " é o do tipo 110110 de sequência 1"));
}

// The issue's example: a protocol whose key has a blank before it, whose moment is in Z, or whose status has four
// digits, authorised the CT-e. Each field is read by its layout's type: the key of 44 digits, TDateTimeUTC, TStat.
TEST_F(RespostasDoPedido, ABatchIsAuthorisedOnlyByTheProtocolOfItsReceiptWithEveryFieldOfItsType)
{
    const QByteArray prot = kProtocolos.Prot(chave, 100, "RElHRVNU");
    const QByteArray resposta = Raiz("retConsReciCTe", 104, Tag("nRec", kReciboCTe), "<cUF>35</cUF>\n" + prot);
    const auto linha = [&](std::string caso, const QByteArray& de, const QByteArray& para, const Esperado& esperado) {
        const QByteArray mudada = Trocar(resposta, de, para);
        return Linha{std::move(caso), RespostaSoap("cteRetRecepcaoResult", mudada), esperado};
    };
    const int doProtocolo = LinhaDe(RespostaSoap("cteRetRecepcaoResult", resposta), "<protCTe");
    const int doRecibo = LinhaDe(RespostaSoap("cteRetRecepcaoResult", resposta), "<nRec>");
    const QString autorizado = QString("100|%1|1").arg(kProtocoloCTe);
    const QByteArray momento = "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>";
    for (const QByteArray& valido : {QByteArray("2024-03-15T22:31:00+12:00"), QByteArray("2024-02-29T02:31:00-11:00")})
        Valido(Trocar(resposta, momento, Tag("dhRecbto", valido)).replace("RElHRVNU", digest), "retConsReciCTe_v3.00");
    const std::vector<Linha> linhas{
        linha("the protocol of the batch", {}, {}, Lido(autorizado)),
        linha("a receipt at +12:00", momento, "<dhRecbto>2024-03-15T22:31:00+12:00</dhRecbto>", Lido(autorizado)),
        linha("a receipt on 29 February at -11:00", momento, "<dhRecbto>2024-02-29T02:31:00-11:00</dhRecbto>",
              Lido(autorizado)),
        linha("a blank before the key", "<chCTe>", "<chCTe> ", RecusaNa(doProtocolo, "chCTe")),
        linha("a key of 43 digits", "<chCTe>" + chave, "<chCTe>" + chave.left(43), RecusaNa(doProtocolo, "chCTe")),
        linha("a receipt in Z", momento, "<dhRecbto>2024-03-15T13:31:00Z</dhRecbto>",
              RecusaNa(doProtocolo, "dhRecbto")),
        linha("a receipt at -12:00", momento, "<dhRecbto>2024-03-15T01:31:00-12:00</dhRecbto>",
              RecusaNa(doProtocolo, "dhRecbto")),
        linha("a receipt without its offset", momento, "<dhRecbto>2024-03-15T10:31:00</dhRecbto>",
              RecusaNa(doProtocolo, "dhRecbto")),
        linha("a status of four digits", "<cStat>100</cStat>", "<cStat>0100</cStat>", RecusaNa(doProtocolo, "cStat")),
        linha("an answer's status of four digits", "<cStat>104</cStat>", "<cStat>0104</cStat>",
              RecusaNa(LinhaDe(RespostaSoap("cteRetRecepcaoResult", resposta), "<cStat>104"), "cStat")),
        linha("the answer of another receipt", Tag("nRec", kReciboCTe), Tag("nRec", "351000000000002"),
              RecusaNa(doRecibo, "nRec")),
    };
    JulgarComESemSchemas(
        linhas, [&](const QByteArray& corpo) { ResponderAoLote(corpo); }, [&] { return Autorizacao(); },
        [&] {
            return OsQueTem(pasta.Caminho(), "<prot") +
                   QString("|%1|%2").arg(conhecimento->CTe.procCTe.cStat).arg(conhecimento->Confirmado());
        });
}

} // namespace
} // namespace velvora::cte
