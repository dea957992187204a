// Each answer of the NF-e's services is held to its own schema's types, where two answers type a group of one name
// otherwise: a protocol as the consultation's schema types it in a consultation (a moment of XML's own type, a
// version of any layout) and as the receipt's in a batch's receipt (a moment of whole hours, the layout's version),
// with the published schemas in the folder and without them. A consultation's protocol that is joined to its note is
// also held to the processed note's types, which are the receipt's. A row is read as it says, or refused at its line
// naming the element, with nothing kept.
#include "respostas.h"

namespace velvora::nfe {
namespace {

using namespace test;
using namespace test::hostis;

struct TiposDeCadaResposta : RespostasDaNFe {
    /// Each answer written, with whether its own published schema takes it.
    std::vector<std::pair<QByteArray, bool>> julgadas;
};

/// The protocol of `chave` with its moment and version as given.
QByteArray Protocolo(const QByteArray& chave, const QByteArray& digest, const QByteArray& momento,
                     const QByteArray& versao = "4.00")
{
    return Trocar(Trocar(kProtocolos.Prot(chave, 100, digest), kMomento, momento), "versao=\"4.00\"",
                  "versao=\"" + versao + "\"");
}

TEST_F(TiposDeCadaResposta, AConsultationsProtocolIsHeldToTheConsultationsTypes)
{
    const QByteArray cabeca = "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + Tag("chNFe", chave);
    // Each answer as xmllint judges it by the consultation's schema, and its protocol as the processed note's layout
    // types it.
    std::vector<bool> processadas;
    const auto consulta = [&](const QByteArray& protocolo) {
        const QByteArray resposta = Raiz("retConsSitNFe", 100, {}, cabeca + "\n" + protocolo);
        julgadas.emplace_back(resposta, XmllintAceita(resposta, Schema("retConsSitNFe_v4.00")));
        // The processed note's layout types its protocol as the receipt's schema does.
        const QByteArray comoRecibo =
            Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo), "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + protocolo);
        processadas.push_back(XmllintAceita(comoRecibo, Schema("retConsReciNFe_v4.00")));
        return RespostaSoap("nfeConsultaNF2Result", resposta);
    };
    const int linha = LinhaDe(consulta(Protocolo(chave, digest, kMomento)), "<protNFe");
    // The moment read is the same instant however XML writes it.
    const QString lido = QString("100|%1|100|%2|2024-03-15T13:31:00Z").arg(kProtocolo, chave);
    const QByteArray certo = consulta(Protocolo(chave, digest, kMomento));
    const QByteArray emZ = consulta(Protocolo(chave, digest, "2024-03-15T13:31:00Z"));
    const QByteArray comFracao = consulta(Protocolo(chave, digest, "2024-03-15T10:31:00.250-03:00"));
    const QByteArray a14 = consulta(Protocolo(chave, digest, "2024-03-16T03:31:00+14:00"));
    const QByteArray maisNova = consulta(Protocolo(chave, digest, kMomento, "4.01"));
    const QByteArray a15 = consulta(Protocolo(chave, digest, "2024-03-16T04:31:00+15:00"));
    const QByteArray semLeiaute = consulta(Protocolo(chave, digest, kMomento, "4.0"));
    const std::vector<Linha> daChave{
        {"the authorisation's moment", certo, Lido(lido)},
        {"a moment in Z", emZ, Lido(lido)},
        {"a moment with a fraction", comFracao, Lido(lido)},
        {"a moment at +14:00", a14, Lido(lido)},
        {"a protocol of a newer layout", maisNova, Lido(lido)},
        {"a moment at +15:00", a15, RecusaNa(linha, "dhRecbto")},
        {"a protocol of no layout's version", semLeiaute, RecusaNa(linha, "protNFe")},
    };
    ASSERT_EQ(julgadas.size(), daChave.size() + 1);
    for (size_t i = 0; i < daChave.size(); ++i)
        EXPECT_EQ(julgadas[i + 1].second, daChave[i].esperado.linha == 0) << daChave[i].caso;
    // Joined to the note in the list, the protocol makes a processed note, which its layout types as the receipt.
    const std::vector<Linha> daNota{
        daChave[0],
        {"a moment in Z", emZ, RecusaNa(linha, "dhRecbto")},
        {"a moment with a fraction", comFracao, RecusaNa(linha, "dhRecbto")},
        {"a moment at +14:00", a14, RecusaNa(linha, "dhRecbto")},
        {"a moment at +15:00", a15, RecusaNa(linha, "dhRecbto")},
    };
    for (const int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(julgadas[i + 1].second && processadas[i + 1], i == 0) << daChave[i].caso;
    const auto ler = [&] {
        const QString lidoDaConsulta = Consulta();
        return lidoDaConsulta + '|' +
               servicos.Consulta.protNFe.dhRecbto.toUTC().toString(Qt::ISODate).replace("+00:00", "Z");
    };
    {
        SCOPED_TRACE("the note in the list");
        JulgarComESemSchemas(daNota, Resposta(), ler, [&] { return Guardado(); });
    }
    SCOPED_TRACE("the key alone");
    componente.NotasFiscais.Clear();
    JulgarComESemSchemas(daChave, Resposta(), ler, [&] { return Guardado(); });
}

TEST_F(TiposDeCadaResposta, AReceiptsProtocolIsHeldToTheReceiptsTypes)
{
    const QByteArray recebido = Raiz("retEnviNFe", 103, {},
                                     "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "<infRec>" + Tag("nRec", kRecibo) +
                                         "<tMed>1</tMed></infRec>");
    // Each answer as xmllint judges it by the receipt's schema of its version.
    const auto resultado = [&](const QByteArray& protocolo, const char* versao = "4.00") {
        const QByteArray resposta = Raiz("retConsReciNFe", 104, Tag("nRec", kRecibo),
                                         "<cUF>35</cUF>" + Tag("dhRecbto", kMomento) + "\n" + protocolo, versao);
        julgadas.emplace_back(resposta, XmllintAceita(QByteArray(resposta).replace("RElHRVNU", digest),
                                                      Schema(QString("retConsReciNFe_v%1").arg(versao))));
        return RespostaSoap("nfeRetAutorizacaoResult", resposta);
    };
    const QByteArray certo = Protocolo(chave, "RElHRVNU", kMomento);
    const int linha = LinhaDe(resultado(certo), "<protNFe");
    const std::vector<Linha> linhas{
        {"the authorisation's moment", resultado(certo), Lido(QString("100|%1|1").arg(kProtocolo))},
        {"an answer of layout 3.10", resultado(Protocolo(chave, "RElHRVNU", kMomento, "3.10"), "3.10"),
         Lido(QString("100|%1|1").arg(kProtocolo))},
        {"a moment in Z", resultado(Protocolo(chave, "RElHRVNU", "2024-03-15T13:31:00Z")), RecusaNa(linha, "dhRecbto")},
        {"a moment with a fraction", resultado(Protocolo(chave, "RElHRVNU", "2024-03-15T10:31:00.250-03:00")),
         RecusaNa(linha, "dhRecbto")},
        {"a protocol of a newer layout", resultado(Protocolo(chave, "RElHRVNU", kMomento, "4.01")),
         RecusaNa(linha, "protNFe")},
    };
    ASSERT_EQ(julgadas.size(), linhas.size() + 1);
    for (size_t i = 0; i < linhas.size(); ++i)
        EXPECT_EQ(julgadas[i + 1].second, linhas[i].esperado.linha == 0) << linhas[i].caso;
    JulgarComESemSchemas(
        linhas, [&](const QByteArray& corpo) { ResponderAoLote(recebido, corpo); }, [&] { return Autorizacao(); },
        [&] {
            // The batch sent is kept whatever its answer: a protocol, and the note's state, are not.
            return OsQueTem(pasta.Caminho(), "<prot") +
                   QString("|%1|%2").arg(nota->NFe.procNFe.cStat).arg(nota->Confirmada());
        });
}

} // namespace
} // namespace velvora::nfe
