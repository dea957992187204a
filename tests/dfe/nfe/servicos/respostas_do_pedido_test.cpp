// An answer of the NF-e's services is taken only for what was asked: an event's registration for the key, type and
// sequence of the event, with the published schemas in the folder and without them. Each row is a valid answer of
// its schema changed in one way; it is read as it says, or refused at its line naming the element, with nothing kept.
#include "respostas.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

// Has the 44 digits of a key, so the schema accepts it and only the comparison with the event
// asked can refuse it.
constexpr const char* kOutraChave = "35240311444777000161550010000000021000000020";

using RespostasDoPedido = RespostasDaNFe;

/// A registration as the schema lets it be; `tipo` or `sequencia` empty leave the element out.
QByteArray Registro(const QByteArray& chave, int cStat, const QByteArray& tipo, const QByteArray& sequencia)
{
    // The reason repeats the status, so 573 gives "Evento 573". The element declares no namespace,
    // and takes the one of the batch that Lote puts around it.
    return R"(<retEvento versao="1.00"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>)" +
           Tag("cStat", QString::number(cStat)) + Tag("xMotivo", QString("Evento %1").arg(cStat)) +
           Tag("chNFe", chave) + (tipo.isEmpty() ? QByteArray() : Tag("tpEvento", tipo)) +
           "<xEvento>Carta de Correcao</xEvento>" +
           (sequencia.isEmpty() ? QByteArray() : Tag("nSeqEvento", sequencia)) + Tag("dhRegEvento", kMomento) +
           Tag("nProt", kProtocoloDoEvento) + "</infEvento></retEvento>";
}

QByteArray Lote(const QByteArray& registros)
{
    // The line break before the registrations gives them a line apart from the root's, so a
    // refusal can be seen to point at the registration. Registro adds no break, so two in a row
    // share that line.
    return QByteArray("<retEnvEvento xmlns=\"") + kNs +
           "\" versao=\"1.00\"><idLote>1</idLote><tpAmb>2</tpAmb><verAplic>SP_1</verAplic>"
           "<cOrgao>35</cOrgao><cStat>128</cStat><xMotivo>Lote de evento processado</xMotivo>\n" +
           registros + "</retEnvEvento>";
}

// The issue's example: a correction letter of sequence 1 registered by the answer of another sequence or type.
TEST_F(RespostasDoPedido, AnEventIsRegisteredOnlyByTheAnswerOfItsKeyTypeAndSequence)
{
    // Each answer is held to the schema before it becomes a row. The refusals below are therefore
    // of answers that the schema accepts, and come from the comparison with the event asked.
    const auto linha = [&](std::string caso, const QByteArray& registro, const Esperado& esperado) {
        const QByteArray resposta = Lote(registro);
        Valido(resposta, "retEnvEvento_v1.00");
        return Linha{std::move(caso), RespostaSoap("nfeRecepcaoEventoResult", resposta), esperado};
    };
    // Only the line matters, so the batch is closed around a bare "<retEvento" that is searched as
    // text and never served.
    const int noLote = LinhaDe(RespostaSoap("nfeRecepcaoEventoResult", Lote("<retEvento")), "<retEvento");
    const QString registrado = QString("135|%1|110110|1").arg(kProtocoloDoEvento);
    // A registration with status 135 has to name both type and sequence, while a refusal with 573
    // may name neither and is read with the type 110110 and the sequence 0. When a refusal does
    // name a sequence, it must be the one asked: 3 for an event of sequence 1 is not taken.
    const std::vector<Linha> linhas{
        linha("the answer of the letter", Registro(chave, 135, "110110", "1"), Lido(registrado)),
        linha("a refusal that names neither type nor sequence", Registro(chave, 573, "", ""),
              Lido(QString("573|%1|110110|0").arg(kProtocoloDoEvento))),
        linha("a refusal of the letter", Registro(chave, 573, "110110", "1"),
              Lido(QString("573|%1|110110|1").arg(kProtocoloDoEvento))),
        linha("the registration of sequence 2", Registro(chave, 135, "110110", "2"), RecusaNa(noLote, "nSeqEvento")),
        linha("the registration of a cancellation", Registro(chave, 135, "110111", "1"), RecusaNa(noLote, "tpEvento")),
        linha("a refusal of another sequence", Registro(chave, 573, "110110", "3"), RecusaNa(noLote, "nSeqEvento")),
        linha("a registration of another key", Registro(kOutraChave, 135, "110110", "1"), RecusaNa(noLote, "chNFe")),
        linha("a registration that names no type", Registro(chave, 135, "", "1"), RecusaNa(noLote, "infEvento")),
        linha("a registration that names no sequence", Registro(chave, 135, "110110", ""),
              RecusaNa(noLote, "infEvento")),
        linha("two registrations of the letter",
              Registro(chave, 135, "110110", "1") + Registro(chave, 136, "110110", "1"), RecusaNa(noLote, "infEvento")),
    };
    JulgarComESemSchemas(
        linhas, [&](const QByteArray& corpo) { ResponderACorrecao(corpo); }, [&] { return Evento(); },
        [&] { return Guardado() + QString("|%1").arg(componente.EventoNFe.Evento.at(0).RetInfEvento.cStat); });

    // Index 3 is the row of sequence 2, whose number the message below quotes; a row put in before
    // it has to move this index too.
    ResponderACorrecao(linhas[3].corpo);
    EXPECT_THAT(MensagemLancada([&] { componente.EnviarEvento(1); }),
                Contem("o elemento <nSeqEvento> dá a sequência 2, e o evento pedido da chave " + chave +
                       " é o do tipo 110110 de sequência 1"));
}

TEST_F(RespostasDoPedido, TheEventsOfABatchEachTakeTheirOwnAnswerInAnyOrder)
{
    std::deque<TEventoDoLote>& lote = componente.EventoNFe.Evento;
    // Asks for the same letter twice, with sequences 1 and 2 in that order, so key and type are
    // equal and only the sequence tells the events apart. Rebuilding the batch also drops the
    // results of the call before.
    const auto pedir = [&](const QByteArray& registros) {
        lote.clear();
        for (const int sequencia : {1, 2}) {
            TInfEvento& evento = lote.emplace_back().InfEvento;
            evento.chNFe = QString(chave);
            evento.tpEvento = teCCe;
            evento.nSeqEvento = sequencia;
            evento.dhEvento = relogio.Agora();
            evento.detEvento = {.xCorrecao = kJustificativa};
        }
        ResponderEventos(registros);
    };
    // The answers come in the reverse order and with different statuses: 135 for sequence 2, then
    // 136 for sequence 1. Matching them by position would swap the two.
    pedir(Registro(chave, 135, "110110", "2") + Registro(chave, 136, "110110", "1"));
    ASSERT_TRUE(componente.EnviarEvento(1));
    EXPECT_EQ(std::tuple(lote[0].RetInfEvento.cStat, lote[1].RetInfEvento.cStat), std::tuple(136, 135));
    EXPECT_EQ(lote[1].RetInfEvento.nSeqEvento, 2);

    // One answer of a sequence that neither asked refuses the batch's answer whole: nothing of the other is taken.
    pedir(Registro(chave, 135, "110110", "1") + Registro(chave, 135, "110110", "3"));
    // The accepted batch above may have left its processed events in the folder, and the last
    // check of this test expects to find none.
    test::hostis::ApagarTudo(pasta.Caminho());
    EXPECT_THAT(MensagemLancada([&] { componente.EnviarEvento(1); }),
                Contem("o evento pedido da chave " + chave + " é o do tipo 110110 de sequência 2"));
    // The zeros matter most for the first event: its own answer, 135 for sequence 1, was good and
    // is still not taken. `pedir` made both events anew, so these are not values of the earlier
    // call.
    EXPECT_EQ(std::tuple(lote[0].RetInfEvento.cStat, lote[1].RetInfEvento.cStat), std::tuple(0, 0));
    EXPECT_EQ(OsQueTem(pasta.Caminho(), "procEventoNFe"), QString());
}

// The issue's examples: an NSU of 16 digits and a summary's amount with a sign were taken.
TEST_F(RespostasDoPedido, ADistributionIsTakenOnlyWithItsNumbersAndAmountsOfTheirTypes)
{
    // `valida` is false for the rows whose text the schemas themselves do not allow, such as an
    // NSU of 16 digits; holding those to the schema here would fail the test before the row is
    // judged.
    const auto linha = [&](std::string caso, const QByteArray& ultNSU, const QByteArray& vNF, const Esperado& esperado,
                           bool valida = true) {
        const QByteArray resposta =
            Distribuicao(ultNSU, test::DocZip(kUltNSU, "resNFe_v1.01.xsd", ResumoDaNota(chave, vNF)));
        if (valida) {
            // The summary is checked by itself because it travels packed inside docZip, where the
            // schema of the distribution does not see its elements.
            Valido(ResumoDaNota(chave, vNF), "resNFe_v1.01");
            Valido(resposta, "retDistDFeInt_v1.01");
        }
        return Linha{std::move(caso), RespostaSoap("nfeDistDFeInteresseResult", resposta), esperado};
    };
    const int doNSU = LinhaDe(RespostaSoap("nfeDistDFeInteresseResult", Distribuicao(kUltNSU, {})), "<ultNSU>");
    // Last number, count of documents, key and amount. The amount goes through a double and is
    // printed with six significant digits, so 7.50 reads as "7.5" and 9999999999999.99 as "1e+13".
    const auto lido = [&](const char* valor) { return Lido(QString("%1|1|%2|%3").arg(kUltNSU, chave, valor)); };
    const std::vector<Linha> linhas{
        linha("the summary of a note", kUltNSU, "7.50", lido("7.5")),
        linha("a note of no value", kUltNSU, "0", lido("0")),
        linha("a note of the largest value", kUltNSU, "9999999999999.99", lido("1e+13")),
        linha("an NSU with blanks around it", " " + QByteArray(kUltNSU) + " ", "7.50", lido("7.5")),
        linha("an NSU of 16 digits", "0" + QByteArray(kUltNSU), "7.50", RecusaNa(doNSU, "ultNSU"), false),
        linha("an NSU of 14 digits", QByteArray(kUltNSU).mid(1), "7.50", RecusaNa(doNSU, "ultNSU"), false),
        linha("an amount with a sign", kUltNSU, "-7.50", RecusaNa(2, "vNF"), false),
        linha("an amount of three decimals", kUltNSU, "7.501", RecusaNa(2, "vNF"), false),
    };
    // Can be kept across the rows because ResponderADistribuicao assigns an empty value to this
    // same object.
    const TRetDistDFeInt& retorno = servicos.DistribuicaoDFe.retDistDFeInt;
    // The state holds the last number and the count of documents besides the files, so a summary
    // refused for its amount must not leave the answer's ultNSU behind as if it had been received.
    JulgarComESemSchemas(
        linhas, [&](const QByteArray& corpo) { ResponderADistribuicao(corpo); },
        [&] {
            return Distribuir(
                [](const TdocZip& d) { return QString("%1|%2").arg(d.resNFe.chNFe).arg(d.resNFe.vNF.ToDouble()); });
        },
        [&] { return Guardado() + QString("|%1|%2").arg(retorno.ultNSU).arg(retorno.docZip.size()); });
}

} // namespace
} // namespace velvora::nfe
