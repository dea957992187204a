// The distribution's summaries changed by hand inside the gzip of their docZip, where a change of the answer's own
// values does not reach: each value out of its published schema's type is refused at its element with nothing kept
// and the numbers left as they were, and each valid edge is taken with its value right.
#include "sefaz.h"
#include "support/cte/ctes.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

using namespace test;

constexpr const char* kChave = "35240311444777000161550010000000011000000010";
constexpr const char* kDoResumo = R"(xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.01")";

QByteArray ResumoDeNota()
{
    return "<resNFe " + QByteArray(kDoResumo) + '>' + Tag("chNFe", kChave) +
           "<CNPJ>11444777000161</CNPJ><xNome>Fornecedor &amp; Cia</xNome><IE>110042490114</IE>"
           "<dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpNF>1</tpNF><vNF>7.50</vNF>"
           "<dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
           Tag("nProt", kProtocolo) + "<cSitNFe>1</cSitNFe></resNFe>";
}

QByteArray ResumoDeEvento()
{
    return QByteArray("<resEvento ") + kDoResumo + "><cOrgao>91</cOrgao><CNPJ>11444777000161</CNPJ>" +
           Tag("chNFe", kChave) +
           "<dhEvento>2024-03-15T10:30:00-03:00</dhEvento><tpEvento>610614</tpEvento><nSeqEvento>1</nSeqEvento>"
           "<xEvento>MDF-e Autorizado</xEvento><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto>" +
           Tag("nProt", kProtocoloDoEvento) + "</resEvento>";
}

/// A cancellation as the authority registered it, whose event's fields are the author's.
QByteArray CancelamentoProcessado()
{
    return R"(<procEventoNFe xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><evento versao="1.00">)"
           R"(<infEvento Id="ID110111)" +
           QByteArray(kChave) + R"(01"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11444777000161</CNPJ>)" +
           Tag("chNFe", kChave) +
           "<dhEvento>2024-03-16T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
           R"(<verEvento>1.00</verEvento><detEvento versao="1.00"><descEvento>Cancelamento</descEvento>)" +
           Tag("nProt", kProtocolo) + "<xJust>Venda desfeita pelo cliente</xJust></detEvento></infEvento>" +
           AssinaturaDaForma("ID110111" + QString(kChave) + "01") + "</evento>" + RetEvento(kChave, 135, "110111") +
           "</procEventoNFe>";
}

struct Caso {
    const char* nome;
    QByteArray documento; ///< the summary inside the docZip
    const char* schema;   ///< "resNFe" or "resEvento"
    QString lido;         ///< what is taken, or "<element>" of the refusal
};

class DistribuicaoDeFora : public TesteComSefaz {
protected:
    DistribuicaoDeFora() { conf.Geral.Salvar = false; }

    /// What the distribution took of the one summary, or its refusal.
    QString Distribuir(const Caso& caso)
    {
        servicos.DistribuicaoDFe.retDistDFeInt = {};
        Responder("nfeDistDFeInteresseResult",
                  Retorno("retDistDFeInt", 138,
                          Tag("ultNSU", "000000000000007") + Tag("maxNSU", "000000000000007") +
                              R"(<loteDistDFeInt><docZip NSU="000000000000007" schema=")" + caso.schema +
                              R"(_v1.01.xsd">)" + Compactado(caso.documento) + "</docZip></loteDistDFeInt>"));
        try {
            componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "6");
        } catch (const Erro& erro) {
            return "recusa: " + erro.Mensagem();
        }
        const std::vector<TdocZip>& documentos = servicos.DistribuicaoDFe.retDistDFeInt.docZip;
        if (documentos.size() != 1)
            return QString("%1 documentos").arg(documentos.size());
        if (QByteArray(caso.schema) == "procEventoNFe") {
            const TprocEvento& evento = documentos[0].procEvento;
            return QString("%1|%2|%3|%4")
                .arg(evento.chNFe, evento.detEvento.nProt, evento.detEvento.xJust)
                .arg(evento.nSeqEvento);
        }
        const TresNFe& nota = documentos[0].resNFe;
        const TresEvento& evento = documentos[0].resEvento;
        return QString("%1|%2|%3|%4|%5|%6|%7")
            .arg(nota.chNFe + evento.chNFe, nota.xNome, nota.dhEmi.toString(Qt::ISODate),
                 QString::number(nota.vNF.ToDouble()), evento.dhEvento.toString(Qt::ISODate))
            .arg(evento.nSeqEvento)
            .arg(servicos.DistribuicaoDFe.retDistDFeInt.ultNSU);
    }

    /// Each case with the published schemas of the documents and without them (the request's kept, those of the
    /// processed documents taking anything): a refusal names the element at its place, keeps nothing, and by the
    /// reading alone leaves the numbers where they were (a document that the schemas refuse would come the same if
    /// asked again, so past it they go on).
    void Julgar(const std::vector<Caso>& casos)
    {
        const QString publicados = conf.Arquivos.PathSchemas;
        const QTemporaryDir pastaDaCopia;
        const QString semOsDosDocumentos = SchemasQueTomamOsProcessados(publicados, pastaDaCopia);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            for (const bool comSchemas : {false, true}) {
                SCOPED_TRACE(comSchemas ? "with the schemas" : "without the documents' schemas");
                conf.Arquivos.PathSchemas = comSchemas ? publicados : semOsDosDocumentos;
                const QStringList antes = Arquivos();
                const QString lido = Distribuir(caso);
                if (!caso.lido.startsWith('<')) {
                    EXPECT_EQ(lido, caso.lido);
                    continue;
                }
                EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
                EXPECT_TRUE(lido.contains(QString(caso.lido).remove('<').remove('>'))) << lido.toStdString();
                EXPECT_TRUE(lido.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << lido.toStdString();
                EXPECT_EQ(Arquivos(), antes);
                if (!comSchemas) {
                    EXPECT_EQ(servicos.DistribuicaoDFe.retDistDFeInt.ultNSU, "");
                }
            }
        }
        conf.Arquivos.PathSchemas = publicados;
    }
};

QByteArray Com(const QByteArray& texto, const QByteArray& de, const QByteArray& para)
{
    EXPECT_TRUE(texto.contains(de)) << de.toStdString();
    return QByteArray(texto).replace(de, para);
}

const QString kNota = QString(kChave) + "|Fornecedor & Cia|2024-03-15T10:30:00-03:00|7.5||0|000000000000007";
const QString kEvento = QString(kChave) + "|||0|2024-03-15T10:30:00-03:00|1|000000000000007";

TEST_F(DistribuicaoDeFora, ASummaryInsideItsGzipIsTakenWithItsValuesRightOrRefusedAtItsElement)
{
    const QByteArray nota = ResumoDeNota(), evento = ResumoDeEvento();
    Julgar({
        {"a summary of a note", nota, "resNFe", kNota},
        {"a summary of an event", evento, "resEvento", kEvento},
        {"a name of references and CDATA", Com(nota, "Fornecedor &amp; Cia", "Fornecedor &#38; <![CDATA[Cia]]>"),
         "resNFe", kNota},
        {"a byte order mark inside the gzip", "\xEF\xBB\xBF" + nota, "resNFe", kNota},
        {"a total with a sign", Com(nota, "<vNF>7.50", "<vNF>-7.50"), "resNFe", "<vNF>"},
        {"a total of a referenced sign", Com(nota, "<vNF>7.50", "<vNF>&#45;7.50"), "resNFe", "<vNF>"},
        {"a total of three decimals", Com(nota, "<vNF>7.50", "<vNF>7.500"), "resNFe", "<vNF>"},
        {"a total in another default namespace", Com(nota, "<vNF>", "<vNF xmlns=\"http://example.com/outra\">"),
         "resNFe", "<vNF"},
        {"an issue on 30 February", Com(nota, "2024-03-15T10:30", "2024-02-30T10:30"), "resNFe", "<dhEmi>"},
        {"an issuer's name of blanks", Com(nota, "Fornecedor &amp; Cia", "&#32;&#32;"), "resNFe", "<xNome>"},
        {"a type of note 2", Com(nota, "<tpNF>1", "<tpNF>2"), "resNFe", "<tpNF>"},
    });
}

// Every field of either summary is held to its type, not only a note's total.
TEST_F(DistribuicaoDeFora, EverySummarysFieldIsHeldToItsType)
{
    const QByteArray nota = ResumoDeNota(), evento = ResumoDeEvento();
    Julgar({
        {"a key of 43 digits", Com(nota, kChave, QByteArray(kChave).chopped(1)), "resNFe", "<chNFe>"},
        {"an issue at +13:00", Com(nota, "10:30:00-03:00", "10:30:00+13:00"), "resNFe", "<dhEmi>"},
        {"a situation 4", Com(nota, "<cSitNFe>1", "<cSitNFe>4"), "resNFe", "<cSitNFe>"},
        {"an issuer's CNPJ of 13 digits", Com(nota, "<CNPJ>11444777000161", "<CNPJ>1144477700016"), "resNFe", "<CNPJ>"},
        {"an event's sequence 0", Com(evento, "<nSeqEvento>1", "<nSeqEvento>0"), "resEvento", "<nSeqEvento>"},
        {"an event's sequence with a sign", Com(evento, "<nSeqEvento>1", "<nSeqEvento>-1"), "resEvento",
         "<nSeqEvento>"},
        {"an event at Z", Com(evento, "10:30:00-03:00</dhEvento>", "10:30:00Z</dhEvento>"), "resEvento", "<dhEvento>"},
        {"an event's key with a blank inside", Com(evento, kChave, QByteArray(kChave).insert(20, ' ')), "resEvento",
         "<chNFe>"},
        {"an event's type of five digits", Com(evento, "<tpEvento>610614", "<tpEvento>61061"), "resEvento",
         "<tpEvento>"},
        {"an event's body of another state", Com(evento, "<cOrgao>91", "<cOrgao>99"), "resEvento", "<cOrgao>"},
    });
}

// A registered event's own fields and its detail are held to the events' layout and to its type's: a cancellation's
// justification of 15 to 255 characters, its protocol of 15 digits.
TEST_F(DistribuicaoDeFora, ARegisteredEventIsHeldToItsLayoutAndItsDetailToItsTypes)
{
    const QByteArray evento = CancelamentoProcessado();
    const QString certo = QString(kChave) + "|" + kProtocolo + "|Venda desfeita pelo cliente|1";
    Julgar({
        {"a cancellation", evento, "procEventoNFe", certo},
        {"its justification of 15 letters by reference",
         Com(evento, "Venda desfeita pelo cliente", "Venda desfeita&#115;"), "procEventoNFe",
         QString(kChave) + "|" + kProtocolo + "|Venda desfeitas|1"},
        {"its justification of referenced blanks",
         Com(evento, "Venda desfeita pelo cliente", QByteArray("&#32;").repeated(16)), "procEventoNFe", "<xJust>"},
        {"its justification of 14 letters", Com(evento, "Venda desfeita pelo cliente", "Venda desfeit&#x61;"),
         "procEventoNFe", "<xJust>"},
        {"its protocol with a sign",
         Com(evento, "<nProt>" + QByteArray(kProtocolo) + "</nProt><xJust>", "<nProt>-35240000000001</nProt><xJust>"),
         "procEventoNFe", "<nProt>"},
        {"its sequence with a sign",
         Com(evento, "<nSeqEvento>1</nSeqEvento><verEvento>", "<nSeqEvento>-1</nSeqEvento><verEvento>"),
         "procEventoNFe", "<nSeqEvento>"},
        {"its moment at +13:00", Com(evento, "10:00:00-03:00</dhEvento>", "10:00:00+13:00</dhEvento>"), "procEventoNFe",
         "<dhEvento>"},
        {"its author's CNPJ of 13 digits", Com(evento, "<CNPJ>11444777000161</CNPJ>", "<CNPJ>1144477700016</CNPJ>"),
         "procEventoNFe", "<CNPJ>"},
        // The event's Id and its registration's are each of their own group's form.
        {"its Id of two digits", Com(evento, "Id=\"ID110111" + QByteArray(kChave) + "01\"", "Id=\"ID42\""),
         "procEventoNFe", "<infEvento>"},
        {"its Id of the registration's form",
         Com(evento, "Id=\"ID110111" + QByteArray(kChave) + "01\"", "Id=\"ID135240000000777\""), "procEventoNFe",
         "<infEvento>"},
        {"its registration's Id of its own form",
         Com(evento, "<retEvento versao=\"1.00\"><infEvento>",
             "<retEvento versao=\"1.00\"><infEvento Id=\"ID135240000000777\">"),
         "procEventoNFe", certo},
        {"its registration's Id of the event's form",
         Com(evento, "<retEvento versao=\"1.00\"><infEvento>",
             "<retEvento versao=\"1.00\"><infEvento Id=\"ID110111" + QByteArray(kChave) + "01\">"),
         "procEventoNFe", "<infEvento>"},
        // The processed event's registration is of the events' own moment, which takes -12:00 as well.
        {"its registration at -12:00", Com(evento, "10:31:00-03:00</dhRegEvento>", "00:31:00-12:00</dhRegEvento>"),
         "procEventoNFe", certo},
        {"its registration at +13:00", Com(evento, "10:31:00-03:00</dhRegEvento>", "10:31:00+13:00</dhRegEvento>"),
         "procEventoNFe", "<dhRegEvento>"},
    });
}

} // namespace
} // namespace velvora::nfe
