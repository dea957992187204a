// A supplier's note from outside, each of its values changed in every way by which a value can miss its type: the
// purchase import, which runs without the published schemas, must come to the schema's verdict on each, refusing at
// the element what the schema refuses and taking what it takes with the value right. The schema is asked through
// libxml2's validator, which shares nothing with our readers.
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/escritor.h"
#include "dfe/nfe/notas_fiscais.h"
#include "dfe/nfe/texto_de_notas.h"
#include "grupos_raros.h"
#include "support/dfe/juizes.h"
#include "support/mutacoes/mutacoes.h"
#include "support/nfe/notas.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include <chrono>
#include <set>

namespace velvora {
namespace {

using namespace test;

constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";

/// A refusal beyond the schema's: a rule that no pattern of it states.
struct Excecao {
    std::set<QByteArray> elementos;
    const char* trecho; ///< of the refusal's message
    const char* motivo;
};

/// The rules of the note that its schema leaves to the authority's validation, which the import holds it to.
const Excecao kExcecoes[] = {
    {{"cUF", "cNF", "mod", "serie", "nNF", "dhEmi", "tpEmis", "cDV", "CNPJ", "CPF", "Id", "chNFe"},
     "chave",
     "the access key is the note's identity in the purchase and must be the note's own"},
    {{"CNPJ", "CPF"}, "dígito", "a CNPJ or CPF has its check digits"},
    {{"cMunFG", "cMun", "cUF", "UF"}, "munic", "a municipality is one of the IBGE's, of its group's state"},
    {{"qCom"}, "quantidade", "an item bought needs a quantity above zero"},
};

/// Where the validator misses its schema's own rule, the verdict that the rule gives.
const struct {
    const char* elemento;
    const char* valor; ///< a pattern of the values that it misses
    const char* motivo;
} kFalhasDoValidador[] = {
    {"NCM", "[0-9]{9}",
     "the pattern [0-9]{2}|[0-9]{8} is of 2 or 8 digits, but libxml2's counted repetitions take 9 as well"},
    {"DigestValue", ".*-.*", "base 64 has no \"-\", which libxml2 passes over"},
    {"SignatureValue", ".*-.*", "the same"},
    {"X509Certificate", ".*-.*", "the same"},
    {"digVal", ".*-.*", "the same"},
};

bool ValidadorFalha(const Folha& folha, const QByteArray& valor)
{
    for (const auto& falha : kFalhasDoValidador)
        if (folha.nome == falha.elemento &&
            QRegularExpression(QString("^(?:%1)$").arg(falha.valor)).match(QString::fromUtf8(valor)).hasMatch())
            return true;
    return false;
}

/// Values that the model keeps in a form of its own, so that the note rewritten does not show them as written.
const struct {
    const char* caminho;
    const char* motivo;
} kNaoComparados[] = {
    {"NFe/infNFe/det/@nItem", "the position numbers an item; the attribute is held to its form and to be unique"},
    {"NFe/infNFe/dest/xNome", "a note of homologation is written with the authority's fixed name for the buyer"},
    {"NFe/Signature/SignedInfo/Reference/@URI", "the model keeps the reference as the identity of the note"},
};

/// What the import still takes that the schema refuses, each with why it stands. A row that no case meets any longer
/// fails the test, to be struck out.
struct Tomado {
    const char* caminho; ///< the end of the leaf's path
    const char* valor;   ///< a pattern of the values
    const char* motivo;
    mutable int vezes = 0;
};
Tomado kTomados[] = {
    {"det/@nItem", ".*", "the position numbers an item: a number that another item has is taken"},
    {"pag/detPag/tPag", "[0-9]{2}",
     "the forms' list grew after these schemas (PIX is 17): a form of two digits that this program does not know "
     "is read as others"},
};

Tomado* TomadoDe(const Folha& folha, const QByteArray& valor)
{
    for (Tomado& tomado : kTomados)
        if (folha.caminho.endsWith(tomado.caminho) &&
            QRegularExpression(QString("^(?:%1)$").arg(tomado.valor)).match(QString::fromUtf8(valor)).hasMatch())
            return &tomado;
    return nullptr;
}

const Excecao* ExcecaoDe(const Folha& folha, const QString& recusa)
{
    for (const Excecao& excecao : kExcecoes)
        if (excecao.elementos.contains(folha.nome) && recusa.contains(excecao.trecho, Qt::CaseInsensitive))
            return &excecao;
    return nullptr;
}

/// Whether two texts of a value say the same: the same characters, the same number or the same moment.
bool MesmoValor(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    static const QRegularExpression numero(R"(^\d+(\.\d+)?$)");
    if (numero.match(a).hasMatch() && numero.match(b).hasMatch()) {
        const auto normal = [](QString n) {
            if (n.contains('.')) {
                while (n.endsWith('0'))
                    n.chop(1);
                if (n.endsWith('.'))
                    n.chop(1);
            }
            while (n.size() > 1 && n.startsWith('0') && n.at(1) != '.')
                n.remove(0, 1);
            return n;
        };
        return normal(a) == normal(b);
    }
    const QDateTime x = QDateTime::fromString(a, Qt::ISODate), y = QDateTime::fromString(b, Qt::ISODate);
    return x.isValid() && y.isValid() && x.offsetFromUtc() != 0 && x.toMSecsSinceEpoch() == y.toMSecsSinceEpoch();
}

class MutacoesDaNota : public testing::Test {
protected:
    MutacoesDaNota()
    {
        nfes.Configuracoes.Arquivos.Salvar = false;
        InstalarCertificado(nfes);
    }

    QByteArray NFeAssinada(double versao)
    {
        nfe::NotaFiscal nota(nfes);
        nota.NFe = NotaDeExemplo(2);
        nota.NFe.infNFe.Versao = versao;
        Totalizar(nota.NFe);
        nota.Assinar();
        return nfe::ElementoNFe(nota.XMLAssinado());
    }

    /// The published schemas declare 4.00's processed note alone; 3.10's is the type that its layout gives it,
    /// declared as 4.00's is, in a file of the test's own.
    QString SchemaDoProcessado310()
    {
        return pasta.Gravar("procNFe_v3.10.xsd",
                            QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"") + kNsNFe +
                                "\" targetNamespace=\"" + kNsNFe +
                                "\" elementFormDefault=\"qualified\" attributeFormDefault=\"unqualified\">"
                                "<xs:include schemaLocation=\"" +
                                QUrl::fromLocalFile(DadoCompartilhado("schemas/nfe/leiauteNFe_v3.10.xsd")).toEncoded() +
                                "\"/><xs:element name=\"nfeProc\" type=\"TNfeProc\"/></xs:schema>");
    }

    /// The note with its protocol, both of the note's layout.
    static QByteArray NFeProc(const QByteArray& nfe, const QByteArray& versao)
    {
        const auto entre = [&](const QByteArray& abre, const char* fecha) {
            const qsizetype inicio = nfe.indexOf(abre) + abre.size();
            return nfe.sliced(inicio, nfe.indexOf(fecha, inicio) - inicio);
        };
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"" + versao + "\" xmlns=\"" + kNsNFe +
               "\">\n" + nfe + "\n<protNFe versao=\"" + versao +
               "\"><infProt Id=\"ID135240000000077\"><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
               entre("Id=\"NFe", "\"") +
               "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000077</nProt><digVal>" +
               entre("<DigestValue>", "<") +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>\n"
               "</nfeProc>\n";
    }

    /// The note as our writer gives it again, to find what the reader took of each value.
    static QByteArray Reescrito(nfe::TNFe nota)
    {
        nfe::TNFeW escritor(nota);
        escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
        escritor.GerarXml();
        return escritor.Gerador.ArquivoFormatoXML;
    }

    /// The import's reading of the text: the note rewritten, or the refusal.
    std::pair<QByteArray, QString> Importar(const QByteArray& xml)
    {
        try {
            const std::vector<nfe::TNFe> notas = LerNotasDoFornecedor(pasta.Gravar("nota.xml", xml));
            if (notas.size() != 1)
                return {{}, QString("%1 notas").arg(notas.size())};
            return {Reescrito(notas[0]) + "|" + QByteArray::number(notas[0].procNFe.cStat) + "|" +
                        notas[0].procNFe.nProt.toUtf8(),
                    {}};
        } catch (const Erro& erro) {
            return {{}, MensagemDe(erro)};
        }
    }

    /// Every leaf of `xml` (of those that `julgada` names, where it is given) changed in every way, judged by
    /// `schema` and by the import. Answers the disagreements.
    QStringList Julgar(const QByteArray& xml, const QString& schema, int& casos,
                       const std::function<bool(const Folha&)>& julgada = {})
    {
        const JuizDeSchema juiz(schema);
        EXPECT_TRUE(juiz.Aceita(xml)) << juiz.Queixa().toStdString();
        const auto [original, recusaDoOriginal] = Importar(xml);
        EXPECT_EQ(recusaDoOriginal, QString());
        QStringList desacordos;
        std::map<const Excecao*, int> excecoes;
        const auto aceita = [&](const QByteArray& texto) { return juiz.Aceita(texto); };
        for (const Folha& folha : Folhas(xml, {})) {
            if (julgada && !julgada(folha))
                continue;
            std::vector<Mutacao> mutacoes = Mutacoes(folha, Codigos::DasTabelas);
            // The note rewritten is written without accents, so a text grows by a letter that has none.
            for (Mutacao& mutacao : MutacoesDeComprimento(xml, folha, aceita, 6000, 'A'))
                mutacoes.push_back(std::move(mutacao));
            for (const Mutacao& mutacao : mutacoes) {
                ++casos;
                const QByteArray texto = ComValor(xml, folha, mutacao.valor);
                const bool valido = juiz.Aceita(texto) && !ValidadorFalha(folha, mutacao.valor);
                const QString queixa = juiz.Queixa();
                const auto [lido, recusa] = Importar(texto);
                const QString caso = QString("%1 (%2) = \"%3\"")
                                         .arg(QString(folha.caminho), QString(mutacao.classe),
                                              QString::fromUtf8(mutacao.valor.left(80)));
                if (valido && !recusa.isEmpty()) {
                    if (const Excecao* excecao = ExcecaoDe(folha, recusa))
                        ++excecoes[excecao];
                    else
                        desacordos += caso + ": the schema takes it, the import refuses: " + recusa;
                } else if (!valido && recusa.isEmpty()) {
                    if (Tomado* tomado = TomadoDe(folha, mutacao.valor))
                        ++tomado->vezes;
                    else
                        desacordos += caso + ": the schema refuses (" + queixa + "), the import takes it";
                } else if (!valido) {
                    // A version out of the readers' list is told as the document's version.
                    const QString elemento =
                        folha.atributo ? QString("atributo:? %1%2")
                                             .arg(QString(folha.nome), folha.nome == "versao" ? "|é da versão" : "")
                                       : QString("<%1>").arg(QString(folha.nome));
                    if (!recusa.contains(QRegularExpression(R"(\blinha \d+\b.*\bcoluna \d+)")) ||
                        (!recusa.contains(QRegularExpression(elemento)) && !ExcecaoDe(folha, recusa)))
                        desacordos += caso + ": refused without naming " + elemento + " and its place: " + recusa;
                } else if (mutacao.mesmoValor) {
                    if (lido != original)
                        desacordos += caso + ": taken with another value";
                } else {
                    desacordos += ValorErrado(caso, folha, mutacao, lido);
                }
            }
        }
        return desacordos;
    }

    /// Empty where the rewritten note holds the changed value at the leaf's place, or has no such place.
    static QStringList ValorErrado(const QString& caso, const Folha& folha, const Mutacao& mutacao,
                                   const QByteArray& lido)
    {
        const QByteArray caminho = folha.caminho.startsWith("nfeProc/") ? folha.caminho.mid(8) : folha.caminho;
        for (const auto& outro : kNaoComparados)
            if (caminho == outro.caminho)
                return {};
        for (const Folha& outra : Folhas(lido.first(lido.lastIndexOf("</NFe>") + 6), {}))
            if (outra.caminho == caminho && outra.ocorrencia == folha.ocorrencia) {
                // Where the type collapses blanks (a digest, an identifier), the value is what they leave.
                const QString esperado = Desescapado(mutacao.valor).simplified(), obtido = Desescapado(outra.valor);
                if (!MesmoValor(esperado, obtido))
                    return {caso + ": taken as \"" + obtido.left(80) + "\""};
                return {};
            }
        return {};
    }

    /// The note of layout `versao`, processed and bare, each judged by its layout's schema and by the import; each
    /// row of kTomados whose leaf the notes have must be met by a case.
    void JulgarOLeiaute(double versao)
    {
        if (DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd").isEmpty())
            GTEST_SKIP() << "the published schemas are not beside the repository";
        const QByteArray nfe = NFeAssinada(versao), nome = versao < 4 ? "3.10" : "4.00";
        const QString proc = versao < 4 ? SchemaDoProcessado310() : DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd");
        const struct {
            QByteArray nome, xml;
            QString schema;
        } documentos[] = {
            {"a processed note of " + nome, NFeProc(nfe, nome), proc},
            {"a bare note of " + nome, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + nfe,
             DadoCompartilhado("schemas/nfe/nfe_v" + nome + ".xsd")},
        };
        const auto inicio = std::chrono::steady_clock::now();
        int casos = 0;
        for (const Tomado& tomado : kTomados)
            tomado.vezes = 0;
        std::set<QByteArray> caminhos;
        for (const auto& documento : documentos) {
            SCOPED_TRACE(documento.nome.toStdString());
            for (const Folha& folha : Folhas(documento.xml, {}))
                caminhos.insert(folha.caminho);
            const QStringList desacordos = Julgar(documento.xml, documento.schema, casos);
            EXPECT_EQ(desacordos.size(), 0)
                << desacordos.first(std::min<qsizetype>(desacordos.size(), 400)).join("\n").toStdString();
        }
        for (const Tomado& tomado : kTomados) {
            const bool temAFolha = std::ranges::any_of(
                caminhos, [&](const QByteArray& caminho) { return caminho.endsWith(tomado.caminho); });
            EXPECT_TRUE(tomado.vezes > 0 || !temAFolha)
                << tomado.caminho << " is met by no case any longer: strike it out";
        }
        std::cout
            << casos << " cases in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count()
            << " ms\n";
    }

    /// The note of layout `versao` with the groups that few notes carry, each of their values judged by its layout's
    /// schema and by the import: the processed note of 4.00, the bare note of 3.10.
    void JulgarOsGruposRaros(double versao)
    {
        if (DadoCompartilhado("schemas/nfe/nfe_v4.00.xsd").isEmpty())
            GTEST_SKIP() << "the published schemas are not beside the repository";
        const QByteArray comum = NFeAssinada(versao), nfe = ComOsGruposRaros(comum);
        std::set<QByteArray> caminhosComuns;
        for (const Folha& folha : Folhas(comum, {}))
            caminhosComuns.insert(folha.caminho);
        // Only the values that the common note lacks: its own are judged by the tests above.
        const auto rara = [&](const Folha& folha) {
            return !caminhosComuns.contains(folha.caminho.startsWith("nfeProc/") ? folha.caminho.mid(8)
                                                                                 : folha.caminho);
        };
        // The values that the note's reader knows and does not hold, each tried by a disabled test of its own.
        const auto entregue = [](const Folha& folha) {
            return std::ranges::any_of(
                kDoLeitorDaNota, [&](const ValorNaoConferido& valor) { return folha.caminho.endsWith(valor.caminho); });
        };
        int casos = 0;
        const QStringList desacordos =
            versao < 4 ? Julgar("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + nfe,
                                DadoCompartilhado("schemas/nfe/nfe_v3.10.xsd"), casos,
                                [&](const Folha& folha) { return rara(folha) && !entregue(folha); })
                       : Julgar(NFeProc(nfe, "4.00"), DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd"), casos,
                                [&](const Folha& folha) { return rara(folha) && !entregue(folha); });
        EXPECT_EQ(desacordos.size(), 0)
            << desacordos.first(std::min<qsizetype>(desacordos.size(), 400)).join("\n").toStdString();
        std::cout << casos << " cases\n";
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    nfe::TVEVaNFe nfes{{pasta.Caminho("nfe"), relogio}};
};

TEST_F(MutacoesDaNota, EachValueOfASuppliersNoteOf400ReachesTheSchemasVerdictWithoutTheSchemas)
{
    JulgarOLeiaute(4.0);
}

// The groups that few notes carry (imports, exports, vehicles, medicines, weapons, fuel, the ICMS of other states,
// the IPI given back, withheld taxes, a card, the taxpayer's notes, sugar cane) hold their values as the others do, in
// each layout: 4.00's processed note, 3.10's bare one (whose medicine carries its batch).
TEST_F(MutacoesDaNota, EachValueOfTheGroupsThatFewNotesCarryReachesTheSchemasVerdictWithoutTheSchemas)
{
    JulgarOsGruposRaros(4.0);
}

TEST_F(MutacoesDaNota, EachValueOfTheGroupsThatFewNotesOf310CarryReachesItsOwnSchemasVerdictWithoutTheSchemas)
{
    JulgarOsGruposRaros(3.1);
}

// A note of 3.10 is held to 3.10's own types, not to 4.00's: its schema refuses a freight modality of 3 or 4.
TEST_F(MutacoesDaNota, EachValueOfASuppliersNoteOf310ReachesItsOwnSchemasVerdictWithoutTheSchemas)
{
    JulgarOLeiaute(3.1);
}

// With the schemas beside the program, a processed note of 3.10, whose wrapper they publish no schema of, is judged by
// its layout's types: the note by its TNFe and the protocol by its TProtNFe, each refused at its place as xmllint
// refuses it on the wrapper's type (TNfeProc); without the schemas, the reader's tables judge the same faults.
TEST_F(MutacoesDaNota, AProcessedNoteOf310IsJudgedByItsLayoutsTypesWithTheSchemasAndByTheTablesWithout)
{
    const QString schemas = DadoCompartilhado("schemas/nfe");
    if (schemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QString juiz = SchemaDoProcessado310();
    const QByteArray proc = NFeProc(NFeAssinada(3.1), "3.10");
    const auto com = [&](const char* tag, const char* valor) { return ComValor(proc, tag, valor); };
    const struct {
        const char* caso;
        QByteArray xml;
        const char* elemento; ///< where both refuse it; none where it is taken
        int linha = 0;        ///< of the file, where the schema refuses it
    } casos[] = {
        {"a valid note", proc, nullptr},
        {"a freight modality that 3.10 lacks", com("modFrete", "3"), "modFrete", 3},
        {"a protocol number a digit short", com("nProt", "13524000000007"), "nProt", 4},
        {"a protocol's status of four digits", com("cStat", "1000"), "cStat", 4},
        // The wrapper's version is its note's (or, where a later service joined them, its protocol's).
        {"a wrapper of 4.00", QByteArray(proc).replace("<nfeProc versao=\"3.10\"", "<nfeProc versao=\"4.00\""),
         "nfeProc", 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QByteArray& xml = caso.xml;
        ASSERT_EQ(bool(XmllintAceita(xml, juiz)), !caso.elemento);
        const QString arquivo = pasta.Gravar("nota.xml", xml);
        if (!caso.elemento) {
            const std::vector<nfe::TNFe> notas = LerNotasDoFornecedorComSchemas(arquivo, schemas);
            ASSERT_EQ(notas.size(), 1u);
            EXPECT_EQ(notas[0].procNFe.nProt, "135240000000077");
            EXPECT_EQ(notas[0].procNFe.cStat, 100);
            EXPECT_EQ(LerNotasDoFornecedor(arquivo).size(), 1u);
            continue;
        }
        // The schema's complaint names the element and the file's line: the wrapper's tag is on the second, the note
        // on the third and the protocol on the fourth.
        EXPECT_THAT(MensagemLancada<Erro>([&] { LerNotasDoFornecedorComSchemas(arquivo, schemas); }),
                    testing::AllOf(Contem("leiauteNFe_v3.10.xsd"), Contem(QString("Linha %1, coluna").arg(caso.linha)),
                                   Contem(QString("elemento %1").arg(caso.elemento))));
        EXPECT_THAT(MensagemLancada<Erro>([&] { LerNotasDoFornecedor(arquivo); }),
                    testing::AllOf(Contem(QString("<%1>").arg(caso.elemento)), Contem("linha"), Contem("coluna")));
    }
}

} // namespace
} // namespace velvora
