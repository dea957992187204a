// Every value of each answer of the CT-e's services (a batch's receipt and its processing, a consultation, an event's
// registration, an inutilisation, the status), each changed by every class of change (tests/support/mutacoes), judged
// by the published schema through libxml2's validator and then by the answer's reader alone: the same verdict, a
// refusal naming the element, a value taken read as it was.
#include "dfe/cte/mensagens/consulta.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/cte/mensagens/inutilizacao.h"
#include "support/fixtures.h"
#include "support/mutacoes/mutacoes.h"

#include <QElapsedTimer>

namespace velvora::cte {
namespace {

using namespace test;

constexpr const char* kChave = "35240311222333000181570010000001231123456785";

QByteArray Raiz(const char* raiz, const QByteArray& interior)
{
    return QByteArray("<") + raiz + " xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\">" + interior + "</" +
           raiz + ">";
}

QByteArray Protocolo(const QByteArray& id)
{
    return "<protCTe versao=\"3.00\"><infProt" + id + "><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><chCTe>" + kChave +
           "</chCTe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
           "<digVal>ZGlnZXN0IGRlIGV4ZW1wbG8gMTIzNDU2Nzg=</digVal><cStat>100</cStat>"
           "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>";
}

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

QString Momento(const QDateTime& momento)
{
    return momento.toString(Qt::ISODate);
}

QString DoProtocolo(const TProcCTe& p)
{
    return QString("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(int(p.tpAmb))
        .arg(p.verAplic, p.chCTe, Momento(p.dhRecbto), p.nProt, p.digVal)
        .arg(p.cStat)
        .arg(p.xMotivo);
}

/// An answer of its schema and how its reader tells what it read.
struct Resposta {
    const char* nome;
    const char* schema;
    QByteArray xml;
    std::function<Leitura(const QByteArray&)> ler;
};

template <class Retorno>
std::function<Leitura(const QByteArray&)> Lendo(std::function<QString(const Retorno&)> valores,
                                                bool (Retorno::*ler)(const QByteArray&) = &Retorno::LerXml)
{
    return [valores, ler](const QByteArray& xml) -> Leitura {
        Retorno retorno;
        if (!(retorno.*ler)(xml))
            return {.recusado = true,
                    .mensagem = retorno.MotivoDaRecusa.isEmpty() ? "not read" : retorno.MotivoDaRecusa};
        return {.lido = (Base(retorno) + valores(retorno)).toUtf8()};
    };
}

/// A value whose type collapses its blanks (a token, an Id, base 64) is taken by the schemas with a blank around it;
/// the answers' readers refuse it.
constexpr const char* kAbertura = "open: a blank around a value that its type collapses is refused";
/// The version of a group whose fields stand in a group inside it, and the Id of a protocol and an inutilisation.
constexpr const char* kDoGrupo =
    "open: the version or Id of a group whose own fields are not read is taken by its form";

/// The refusals that the readers add to the schemas', and the disagreements known and still open.
constexpr Excecao kExcecoes[] = {
    {"CNPJ", "another first digit", "a CNPJ carries its check digits"},
    {"tpEvento", "another first digit", "an event's type is one of the CT-e's events"},
    {"tMed", "a blank before", "a number has no blank around it, though xs:nonNegativeInteger collapses them"},
    {"tMed", "a blank after", "the same"},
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
    {"infEvento", "a blank before", kAbertura, true},
    {"infEvento", "a blank after", kAbertura, true},
    {"ano", "a blank before", kAbertura, true},
    {"ano", "a blank after", kAbertura, true},
    {"retEventoCTe", nullptr, kDoGrupo, true},
    {"retInutCTe", nullptr, kDoGrupo, true},
    {"protCTe", nullptr, kDoGrupo, true},
    {"infProt", nullptr, kDoGrupo, true},
    {"infInut", nullptr, kDoGrupo, true},
};

TEST(CorpusDasRespostas, EveryValueChangedByEveryClassIsJudgedAsThePublishedSchemasJudgeIt)
{
    const QString pastaDosSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDosSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const std::vector<Resposta> respostas{
        {"a processed batch", "retConsReciCTe",
         Raiz("retConsReciCTe", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><nRec>351000000000001</nRec>"
                                "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>" +
                                    Protocolo(" Id=\"CTe135240000000001\"")),
         Lendo<TRetConsReciCTe>(
             [](const TRetConsReciCTe& r) {
                 QString texto = r.nRec + "|" + Momento(r.dhRecbto);
                 for (const TProcCTe& p : r.ProtCTe)
                     texto += "|" + p.chCTe + "|" + p.nProt + "|" + QString::number(p.cStat) + "|" + p.xMotivo + "|" +
                              p.digVal + "|" + Momento(p.dhRecbto) + "|" + p.verAplic;
                 return texto;
             },
             &TRetConsReciCTe::LerXML)},
        {"a consultation", "retConsSitCTe",
         Raiz("retConsSitCTe", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>100</cStat>"
                               "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>" +
                                   Protocolo({})),
         Lendo<TRetConsSitCTe>([](const TRetConsSitCTe& r) { return r.chCTe + "|" + DoProtocolo(r.protCTe); })},
        {"an event's registration", "retEventoCTe",
         Raiz("retEventoCTe",
              QByteArray("<infEvento Id=\"ID135240000000777\"><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic>"
                         "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chCTe>") +
                  kChave +
                  "</chCTe><tpEvento>110110</tpEvento><xEvento>Carta de Correcao</xEvento><nSeqEvento>1</nSeqEvento>"
                  "<dhRegEvento>2024-03-15T10:31:00-03:00</dhRegEvento><nProt>135240000000777</nProt></infEvento>"),
         Lendo<TRetEventoCTe>([](const TRetEventoCTe& r) {
             QString texto;
             for (const TRetInfEvento& e : r.retEvento)
                 texto += QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                              .arg(e.Id, e.verAplic, e.xMotivo, e.chCTe, e.xEvento, e.nProt, Momento(e.dhRegEvento))
                              .arg(e.cStat)
                              .arg(e.nSeqEvento) +
                          QString("|%1|%2|%3").arg(int(e.tpEvento)).arg(e.cOrgao).arg(int(e.tpAmb));
             return texto;
         })},
        {"an inutilisation", "retInutCTe",
         Raiz("retInutCTe", "<infInut Id=\"ID135240000000888\"><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic>"
                            "<cStat>102</cStat><xMotivo>Inutilizacao homologada</xMotivo><cUF>35</cUF><ano>24</ano>"
                            "<CNPJ>11222333000181</CNPJ><mod>57</mod><serie>1</serie><nCTIni>10</nCTIni>"
                            "<nCTFin>20</nCTFin><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>"
                            "<nProt>135240000000888</nProt></infInut>"),
         Lendo<TRetInutCTe>([](const TRetInutCTe& r) {
             return QString("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(r.Id, r.CNPJ, r.nProt, Momento(r.dhRecbto))
                 .arg(r.ano)
                 .arg(r.Modelo)
                 .arg(r.Serie)
                 .arg(r.nCTIni)
                 .arg(r.nCTFin);
         })},
        {"the service's status", "retConsStatServCTe",
         Raiz("retConsStatServCte", "<tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>107</cStat>"
                                    "<xMotivo>Servico em operacao</xMotivo><cUF>35</cUF>"
                                    "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>1</tMed>"
                                    "<dhRetorno>2024-03-15T10:41:00-03:00</dhRetorno><xObs>Sem observacoes</xObs>"),
         Lendo<TRetConsStatServ>([](const TRetConsStatServ& r) {
             return QString("%1|%2|%3|%4").arg(Momento(r.dhRecbto), Momento(r.dhRetorno), r.xObs).arg(r.tMed);
         })},
        {"a batch received", "retEnviCTe",
         Raiz("retEnviCte", "<tpAmb>2</tpAmb><cUF>35</cUF><verAplic>SP-CTe-1</verAplic><cStat>103</cStat>"
                            "<xMotivo>Lote recebido</xMotivo><infRec><nRec>351000000000001</nRec>"
                            "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><tMed>1</tMed></infRec>"),
         Lendo<TretEnvCTe>([](const TretEnvCTe& r) {
             return QString("%1|%2|%3").arg(r.infRec.nRec, Momento(r.infRec.dhRecbto)).arg(r.infRec.tMed);
         })},
    };
    QElapsedTimer tempo;
    tempo.start();
    Contagem contagem;
    for (const Resposta& resposta : respostas) {
        SCOPED_TRACE(resposta.nome);
        const JuizDeSchema juiz(pastaDosSchemas + '/' + resposta.schema + "_v3.00.xsd");
        contagem += JulgarCorpus(
            resposta.xml, [&](const QByteArray& xml) { return juiz.Aceita(xml); }, resposta.ler, kExcecoes);
    }
    std::cout << contagem << ", in " << tempo.elapsed() << " ms\n";
}

} // namespace
} // namespace velvora::cte
