// Every value of each answer of the CT-e's services (a batch's receipt and its processing, a consultation, an event's
// registration, an inutilisation, the status, the distribution), each changed by every class of change
// (tests/support/mutacoes), judged by the published schema through libxml2's validator and then by the answer's reader
// alone: the same verdict, a refusal naming the element, a value taken read as it was.
#include "dfe/cte/mensagens/consulta.h"
#include "dfe/cte/mensagens/distribuicao.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/cte/mensagens/inutilizacao.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"

#include <QElapsedTimer>

namespace velvora::cte {
namespace {

using namespace test;

// The same 44 digits stand in the protocol, in the event's registration and inside the request's
// Id further down, so one change here moves all of them together.
constexpr const char* kChave = "35240311222333000181570010000001231123456785";

QByteArray Raiz(const char* raiz, const QByteArray& interior)
{
    return QByteArray("<") + raiz + " xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\">" + interior + "</" +
           raiz + ">";
}

// `id` is the raw text of an attribute, its leading space included, since it is put straight after
// `<infProt`: ` Id="CTe135240000000001"` gives `<infProt Id="CTe135240000000001">`, and an empty
// one gives `<infProt>`.
QByteArray Protocolo(const QByteArray& id)
{
    return "<protCTe versao=\"3.00\"><infProt" + id + "><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><chCTe>" + kChave +
           "</chCTe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
           "<digVal>ZGlnZXN0IGRlIGV4ZW1wbG8gMTIzNDU2Nzg=</digVal><cStat>100</cStat>"
           "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>";
}

// The six fields that the answers share, written in a fixed order. The text ends in a bar so that
// the answer's own values can be appended directly: "...|35|" and then "351000000000001|...".
QString Base(const RetornoDFe& r)
{
    return QString("%1|%2|%3|%4|%5|%6|")
        .arg(r.versao)
        .arg(int(r.tpAmb))
        .arg(r.verAplic)
        .arg(r.cStat)
        .arg(r.xMotivo)
        .arg(r.cUF);
}

// An invalid moment gives an empty text, so a date that was not read shows as a gap between two
// bars. ISODate writes whole seconds; a fraction would not show here.
QString Momento(const QDateTime& momento)
{
    return momento.toString(Qt::ISODate);
}

QString DoProtocolo(const TProcCTe& p)
{
    // Each call of arg fills the lowest markers still free: the environment takes %1, the five
    // texts together %2 to %6, the status %7 and the reason %8. A field added in the middle shifts
    // all that follow.
    return QString("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(int(p.tpAmb))
        .arg(p.verAplic, p.chCTe, Momento(p.dhRecbto), p.nProt, p.digVal)
        .arg(p.cStat)
        .arg(p.xMotivo);
}

/// An answer of its schema and how its reader tells what it read.
struct Resposta {
    // Shown by SCOPED_TRACE, so that a failure tells which answer it came from.
    const char* nome;
    // The schema's file name without its folder or ".xsd", both added when the judge is built.
    const char* schema;
    // The unchanged answer, from which the changed ones are made.
    QByteArray xml;
    // Gives either a refusal with its message or the values read, joined in one text that can be
    // compared.
    std::function<Leitura(const QByteArray&)> ler;
};

// Builds the `ler` of a Resposta from a function that writes the values of one type of answer.
// `Retorno` has to be named by the caller, as it cannot be deduced from a lambda. The second
// argument is there because the batch's type is read through `LerXML`, while the others that come
// this way use `LerXml`.
template <class Retorno>
std::function<Leitura(const QByteArray&)> Lendo(std::function<QString(const Retorno&)> valores,
                                                bool (Retorno::*ler)(const QByteArray&) = &Retorno::LerXml)
{
    // Both are captured by value, since the function returned outlives this call and its
    // parameters.
    return [valores, ler](const QByteArray& xml) -> Leitura {
        // A new object for each document, so that nothing read from one changed answer can pass
        // for a value of the next.
        Retorno retorno;
        // A refusal that gives no reason still counts as one, under the text "not read".
        if (!(retorno.*ler)(xml))
            return {.recusado = true,
                    .mensagem = retorno.MotivoDaRecusa.isEmpty() ? "not read" : retorno.MotivoDaRecusa};
        return {.lido = (Base(retorno) + valores(retorno)).toUtf8()};
    };
}

/// The refusals that the readers add to the schemas'.
constexpr Excecao kExcecoes[] = {
    {"CNPJ", "another first digit", "a CNPJ carries its check digits"},
    {"tpEvento", "another first digit", "an event's type is one of the CT-e's events"},
    // The consultation's protocol stands where its schema takes any element; its reader holds it to the
    // protocol's own types, as the batch's receipt's schema does.
    {"chCTe", nullptr, "the protocol's key of 44 digits"},
    {"cStat", nullptr, "the protocol's status of three digits"},
    {"dhRecbto", nullptr, "the protocol's moment of receipt, of TDateTimeUTC"},
    {"tpAmb", nullptr, "the protocol's environment, 1 or 2"},
    {"nProt", nullptr, "the protocol's number of 15 digits"},
    {"xMotivo", nullptr, "the protocol's reason of 1 to 255 characters"},
    {"digVal", nullptr, "the protocol's digest in base 64, which the schemas' validator takes with a minus sign"},
    {"verAplic", nullptr, "the protocol's application of 1 to 20 characters, and the status's"},
};

TEST(CorpusDasRespostas, EveryValueChangedByEveryClassIsJudgedAsThePublishedSchemasJudgeIt)
{
    const QString pastaDosSchemas = DadoCompartilhado("schemas/cte");
    // Without the schemas there is no verdict to compare the readers with, so the test is skipped
    // rather than failed.
    if (pastaDosSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // The root's name is not always the schema file's: `retConsStatServCte` and `retEnviCte` end
    // in a small "e", while their files are written with "CTe". XML names tell the cases apart, so
    // neither spelling can be copied from the other.
    const std::vector<Resposta> respostas{
        {"a processed batch", "retConsReciCTe_v3.00",
         Raiz("retConsReciCTe", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><nRec>351000000000001</nRec>"
                                "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>" +
                                    Protocolo(" Id=\"CTe135240000000001\"")),
         Lendo<TRetConsReciCTe>(
             [](const TRetConsReciCTe& r) {
                 QString texto = r.nRec + "|" + Momento(r.dhRecbto);
                 // Every protocol read adds its own seven values, so one lost or read twice
                 // changes the text as much as a wrong value does.
                 for (const TProcCTe& p : r.ProtCTe)
                     texto += "|" + p.chCTe + "|" + p.nProt + "|" + QString::number(p.cStat) + "|" + p.xMotivo + "|" +
                              p.digVal + "|" + Momento(p.dhRecbto) + "|" + p.verAplic;
                 return texto;
             },
             &TRetConsReciCTe::LerXML)},
        {"a consultation", "retConsSitCTe_v3.00",
         Raiz("retConsSitCTe", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>100</cStat>"
                               "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                                   Protocolo({})),
         Lendo<TRetConsSitCTe>([](const TRetConsSitCTe& r) { return r.chCTe + "|" + DoProtocolo(r.protCTe); })},
        {"an event's registration", "retEventoCTe_v3.00",
         Raiz("retEventoCTe",
              QByteArray("<infEvento Id=\"ID135240000000777\"><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic>"
                         "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chCTe>") +
                  kChave +
                  "</chCTe><tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento><nSeqEvento>1</nSeqEvento>"
                  "<dhRegEvento>2024-03-15T10:31:00-03:00</dhRegEvento><nProt>135240000000777</nProt></infEvento>"),
         Lendo<TRetEventoCTe>([](const TRetEventoCTe& r) {
             QString texto;
             // The seven texts fill %1 to %7 in one call, then the status %8 and the sequence %9.
             // The last three values go in a second string, which counts its markers from %1
             // again. With no event read, only the shared fields are left to compare.
             for (const TRetInfEvento& e : r.retEvento)
                 texto += QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                              .arg(e.Id, e.verAplic, e.xMotivo, e.chCTe, e.xEvento, e.nProt, Momento(e.dhRegEvento))
                              .arg(e.cStat)
                              .arg(e.nSeqEvento) +
                          QString("|%1|%2|%3").arg(int(e.tpEvento)).arg(e.cOrgao).arg(int(e.tpAmb));
             return texto;
         })},
        {"an inutilisation", "retInutCTe_v3.00",
         Raiz("retInutCTe", "<infInut Id=\"ID135240000000888\"><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic>"
                            "<cStat>102</cStat><xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF><ano>24</ano>"
                            "<CNPJ>11222333000181</CNPJ><mod>57</mod><serie>1</serie><nCTIni>10</nCTIni>"
                            "<nCTFin>20</nCTFin><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>"
                            "<nProt>135240000000888</nProt></infInut>"),
         Lendo<TRetInutCTe>([](const TRetInutCTe& r) {
             // Four texts take %1 to %4, and the five numbers %5 to %9 in the order of the calls.
             return QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(r.Id, r.CNPJ, r.nProt, Momento(r.dhRecbto))
                 .arg(r.ano)
                 .arg(r.Modelo)
                 .arg(r.Serie)
                 .arg(r.nCTIni)
                 .arg(r.nCTFin);
         })},
        {"the service's status", "retConsStatServCTe_v3.00",
         Raiz("retConsStatServCte", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>107</cStat>"
                                    "<xMotivo>Servico em operacao</xMotivo><cUF>35</cUF>"
                                    "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>1</tMed>"
                                    "<dhRetorno>2024-03-15T10:41:00-03:00</dhRetorno><xObs>Sem observacoes</xObs>"),
         Lendo<TRetConsStatServ>([](const TRetConsStatServ& r) {
             return QString("%1|%2|%3|%4").arg(Momento(r.dhRecbto), Momento(r.dhRetorno), r.xObs).arg(r.tMed);
         })},
        {"a batch received", "retEnviCTe_v3.00",
         Raiz("retEnviCte", "<tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-CTe-1</verAplic><cStat>103</cStat>"
                            "<xMotivo>Lote recebido</xMotivo><infRec><nRec>351000000000001</nRec>"
                            "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>1</tMed></infRec>"),
         Lendo<TretEnvCTe>([](const TretEnvCTe& r) {
             return QString("%1|%2|%3").arg(r.infRec.nRec, Momento(r.infRec.dhRecbto)).arg(r.infRec.tMed);
         })},
        // The distribution's layout is of its own version, and its moment has no offset.
        {"a distribution", "retDistDFeInt_v1.00",
         Raiz("retDistDFeInt", "<tpAmb>2</tpAmb><verAplic>AN_1.0</verAplic><cStat>137</cStat>"
                               "<xMotivo>Nenhum documento localizado</xMotivo><dhResp>2024-03-15T10:31:00</dhResp>"
                               "<ultNSU>000000000000040</ultNSU><maxNSU>000000000000041</maxNSU>")
             .replace("versao=\"3.00\"", "versao=\"1.00\""),
         [](const QByteArray& xml) -> Leitura {
             // Written out instead of through `Lendo`, because this reader tells its refusal by
             // throwing an `Erro`, not through `MotivoDaRecusa`. Returning false and throwing both
             // count as a refusal; an exception of another type is not caught here.
             TRetDistDFeInt r;
             try {
                 if (!r.LerXml(xml))
                     return {.recusado = true, .mensagem = "not read"};
             } catch (const Erro& erro) {
                 return {.recusado = true, .mensagem = erro.Mensagem()};
             }
             return {.lido = (Base(r) + Momento(r.dhResp) + '|' + r.ultNSU + '|' + r.maxNSU).toUtf8()};
         }},
    };
    QElapsedTimer tempo;
    tempo.start();
    Contagem contagem;
    for (const Resposta& resposta : respostas) {
        SCOPED_TRACE(resposta.nome);
        // Built once for each answer and outside the lambda, so the schema is not loaded again for
        // every changed document.
        const JuizDeSchema juiz(pastaDosSchemas + '/' + resposta.schema + ".xsd");
        // The schema's judge and the reader are handed over side by side, with the one table of
        // exceptions for all the answers; the counts add up over the loop.
        contagem += JulgarCorpus(
            resposta.xml, [&](const QByteArray& xml) { return juiz.Aceita(xml); }, resposta.ler, kExcecoes);
    }
    // The time is printed for whoever runs the test, and no limit is asserted on it.
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora::cte

namespace velvora::cte {
namespace {

// A group is held where it stands in a group that the answer's types give: the request's infEvento inside a
// consultation's processed event is the request's, whose Id of 52 digits the registration's type (15) would refuse.
// A text whose type collapses its blanks is read collapsed.
TEST(GruposDasRespostas, AGroupIsHeldInsideTheAnswersOwnGroupsAndACollapsedTextIsReadCollapsed)
{
    // Two groups named infEvento, with Ids of different forms: the request's has 6 digits of type,
    // 44 of key and 2 of sequence, 52 in all; the registration's has 15.
    const QByteArray evento =
        QByteArray("<procEventoCTe versao=\"3.00\"><eventoCTe versao=\"3.00\"><infEvento Id=\"ID110110") + kChave +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>" + kChave +
        "</chCTe><dhEvento>2024-03-15T10:30:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<detEvento versaoEvento=\"3.00\"><evCCeCTe><descEvento>Carta de Correcao</descEvento></evCCeCTe></detEvento>"
        "</infEvento></eventoCTe><retEventoCTe versao=\"3.00\"><infEvento Id=\"ID135240000000777\"><tpAmb>2</tpAmb>"
        "<verAplic>SP-CTe-1</verAplic><cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo>"
        "<chCTe>" +
        kChave +
        "</chCTe><tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento><nSeqEvento>1</nSeqEvento>"
        "<dhRegEvento>2024-03-15T10:31:00-03:00</dhRegEvento><nProt>135240000000777</nProt></infEvento>"
        "</retEventoCTe></procEventoCTe>";
    const QByteArray consulta = Raiz("retConsSitCTe", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>100</cStat>"
                                                      "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                                                          Protocolo({}) + evento);
    TRetConsSitCTe situacao;
    ASSERT_TRUE(situacao.LerXml(consulta)) << situacao.MotivoDaRecusa.toStdString();
    // Asserted, not just expected, because the next line indexes the first registration.
    ASSERT_EQ(situacao.registros.size(), 1U);
    // The number ends in 777 and the protocol's own in 001, so this shows that the value came from
    // the event's registration.
    EXPECT_EQ(situacao.registros[0].nProt, "135240000000777");
    // The protocol's version is the answer's own group's, held though no reader asks for it.
    TRetConsSitCTe outra;
    // The replacement works on a copy, as QByteArray::replace changes its object in place. Only
    // the protocol's version becomes "3.0"; the root and the event keep 3.00, so the refusal can
    // only come from `<protCTe>`.
    EXPECT_FALSE(outra.LerXml(QByteArray(consulta).replace("<protCTe versao=\"3.00\"", "<protCTe versao=\"3.0\"")));
    EXPECT_TRUE(outra.MotivoDaRecusa.contains("na linha 1, coluna")) << outra.MotivoDaRecusa.toStdString();
    EXPECT_TRUE(outra.MotivoDaRecusa.contains("<protCTe>")) << outra.MotivoDaRecusa.toStdString();
    // The protocol's number was well formed, yet a refused answer leaves nothing of it in the
    // object.
    EXPECT_TRUE(outra.protCTe.nProt.isEmpty());

    TRetConsStatServ status;
    ASSERT_TRUE(
        status.LerXml(Raiz("retConsStatServCte", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>107</cStat>"
                                                 "<xMotivo>Servico em operacao</xMotivo><cUF>35</cUF>"
                                                 "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed> 1 </tMed>"
                                                 "<xObs> Sem\n   fila\tagora </xObs>")))
        << status.MotivoDaRecusa.toStdString();
    // The blanks at both ends go, and each run inside becomes one space: the line break with its
    // three spaces, and the tab.
    EXPECT_EQ(status.xObs, "Sem fila agora");
    // The number had a blank on each side, which must not make it refused or read as zero.
    EXPECT_EQ(status.tMed, 1);
}

} // namespace
} // namespace velvora::cte
