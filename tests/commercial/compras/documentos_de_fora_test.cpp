// Documents from outside, each a valid signed document changed in one way that XML's rules decide: every way in
// (the list, the component's load of a file, the purchase import) must read what the rules say the text holds, or
// refuse it in Portuguese at the file's own line and column.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/conhecimentos.h"
#include "dfe/cte/escritor.h"
#include "dfe/cte/mensagens/evento.h"
#include "dfe/hostis_respostas.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/notas_fiscais.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfe/notas.h"

#include <QRegularExpression>

#include <functional>

namespace velvora {
namespace {

using namespace test;

// Alters signed NF-e, CT-e and CT-e events in one place and checks how the list, the component's
// file loading and the purchase import take them. A test pairs each text with a Juizo in a Caso;
// Julgar asks xmllint about well-formedness where the Juizo sets an expectation, then runs the
// ways in, and Tentar turns each outcome into a Resultado for the Juizo. Expectations start from a
// reading of the unaltered base, so that must succeed first. The base texts have a fixed division
// into lines, on which the expected line numbers rest.
constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";

/// What a test compares of a document that was read.
struct Lido {
    // These are slots shared by three kinds of document, not fixed meanings. DaNota fills them as
    // they are named, while DoConhecimento and DoEvento put other values in some of them: for a
    // CT-e, destinatario holds the issuer's name and xProd the remark.
    QString chave, emitente, destinatario, natOp, xProd, nProt;
    Currency vProd, total;
    int cStat = 0;
    size_t itens = 0;
    // Compares every field, so a slot that a builder leaves alone has to stay at its default in
    // the expected value too.
    bool operator==(const Lido&) const = default;
};

// GoogleTest finds this by the argument's namespace and uses it in failure messages; without it a
// Lido would be printed as raw bytes.
void PrintTo(const Lido& l, std::ostream* saida)
{
    *saida << "{chave " << l.chave.toStdString() << ", emitente " << l.emitente.toStdString() << ", destinatario "
           << l.destinatario.toStdString() << ", natOp " << l.natOp.toStdString() << ", xProd " << l.xProd.toStdString()
           << ", vProd " << testing::PrintToString(l.vProd) << ", total " << testing::PrintToString(l.total)
           << ", nProt " << l.nProt.toStdString() << ", cStat " << l.cStat << ", itens " << l.itens << "}";
}

// Takes the first item's name and value and the count of all items; a note without items gives an
// empty name, a zero value and a count of 0. The key keeps the letters "NFe" in front, as in the
// Id attribute, so a test that needs the bare key cuts three characters.
Lido DaNota(const nfe::TNFe& nota)
{
    return {.chave = nota.infNFe.ID,
            .emitente = nota.Emit.CNPJCPF,
            .destinatario = nota.Dest.CNPJCPF,
            .natOp = nota.Ide.natOp,
            .xProd = nota.Det.empty() ? QString() : nota.Det[0].Prod.xProd,
            .nProt = nota.procNFe.nProt,
            .vProd = nota.Det.empty() ? Currency() : nota.Det[0].Prod.vProd,
            .total = nota.Total.ICMSTot.vNF,
            .cStat = nota.procNFe.cStat,
            .itens = nota.Det.size()};
}

// The issuer's name goes into destinatario, so that the case with an accent in it can be compared.
// The total of the service goes into vProd and the amount to receive into total. A CT-e has no
// items here, so itens stays 0.
Lido DoConhecimento(const cte::TCTe& cte)
{
    return {.chave = cte.infCTe.Id,
            .emitente = cte.emit.CNPJ,
            .destinatario = cte.emit.xNome,
            .natOp = cte.ide.natOp,
            .xProd = cte.Compl.xObs,
            .nProt = cte.procCTe.nProt,
            .vProd = cte.vPrest.vTPrest,
            .total = cte.vPrest.vRec,
            .cStat = cte.procCTe.cStat};
}

/// What a way in gave: the documents, or the message of its refusal.
struct Resultado {
    std::vector<Lido> lidos;
    QString recusa;
    // Kept apart from the message, so that a refusal with an empty message still counts as a
    // refusal.
    bool recusado = false;
};

// Only Erro is a refusal. Another exception passes through and fails the test, so a reader cannot
// satisfy a case by breaking in some other way.
Resultado Tentar(const std::function<std::vector<Lido>()>& ler)
{
    try {
        return {.lidos = ler()};
    } catch (const Erro& erro) {
        return {.recusa = MensagemDe(erro), .recusado = true};
    }
}

/// The line, from 1, on which the first `marca` of the text begins.
int LinhaDe(const QByteArray& texto, const QByteArray& marca)
{
    const qsizetype onde = texto.indexOf(marca);
    EXPECT_GE(onde, 0) << marca.toStdString();
    return int(texto.first(std::max<qsizetype>(onde, 0)).count('\n')) + 1;
}

QByteArray Trocar(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    // Replaces the first occurrence and no other, which is why the tests pass whole elements or
    // tags with their attributes as marks. A mark that is not found fails the test and leaves the
    // text as it was, so a case cannot silently run on an unaltered document.
    const qsizetype onde = texto.indexOf(de);
    EXPECT_GE(onde, 0) << de.toStdString();
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

QByteArray Entre(const QByteArray& texto, const QByteArray& abre, const QByteArray& fecha)
{
    // The closing mark is looked for after the opening one, so a short mark such as "<" will do:
    // between "<a>" and "<" in "<a>7</a>" lies "7". Both marks have to be in the text; this is not
    // checked here.
    const qsizetype inicio = texto.indexOf(abre) + abre.size();
    return texto.sliced(inicio, texto.indexOf(fecha, inicio) - inicio);
}

/// The text with `inserido` on a line of its own before the first `antes`, and the number of that line.
std::pair<QByteArray, int> NumaLinhaNova(const QByteArray& texto, const QByteArray& antes, const QByteArray& inserido)
{
    // The break put before the insertion moves the place under test to a line that nothing earlier
    // shares. The mark given to LinhaDe begins with that break and so yields the line before,
    // hence the + 1. For "<a><b>" with "<b>" as the place and nothing inserted, the text becomes
    // "<a>\n<b>", LinhaDe gives 1 and the result is 2.
    const QByteArray mudado = Trocar(texto, antes, "\n" + inserido + antes);
    return {mudado, LinhaDe(mudado, "\n" + inserido + antes) + 1};
}

/// The first document's text field (xProd, xObs, xJust) as given.
std::function<void(std::vector<Lido>&)> ComTexto(const QString& valor)
{
    return [valor](std::vector<Lido>& lidos) { lidos[0].xProd = valor; };
}

/// How a case is judged, and whether xmllint, which shares nothing with our readers, must find the text well formed.
struct Juizo {
    std::function<void(const Resultado&)> julgar;
    // Without a value, Julgar does not ask xmllint. Le sets it to true, MalFormado to false, and
    // Recusa leaves it unset, since a text may be refused although it is well formed.
    std::optional<bool> bemFormado;
};

/// For a file of several documents, which is no one XML document.
Juizo Varios(Juizo juizo)
{
    juizo.bemFormado.reset();
    return juizo;
}

Juizo MalFormado(Juizo juizo)
{
    // Adds the expectation for xmllint and leaves the verdict on the readers unchanged, as in
    // MalFormado(Recusa(3)).
    juizo.bemFormado = false;
    return juizo;
}

/// Read as the base is, changed by `ajuste`.
Juizo Le(const std::vector<Lido>& base, const std::function<void(std::vector<Lido>&)>& ajuste = {})
{
    // The expected documents are worked out when the case is built, and the function keeps its own
    // copy. The whole list is compared, so the number of documents and their order count as well.
    std::vector<Lido> esperado = base;
    if (ajuste)
        ajuste(esperado);
    return {[esperado](const Resultado& r) {
                EXPECT_FALSE(r.recusado) << r.recusa.toStdString();
                EXPECT_EQ(r.lidos, esperado);
            },
            true};
}

/// Refused in Portuguese, naming that line and a column.
Juizo Recusa(int linha)
{
    return {[linha](const Resultado& r) {
        ASSERT_TRUE(r.recusado) << "read " << testing::PrintToString(r.lidos);
        EXPECT_TRUE(r.recusa.contains(QRegularExpression(QString(R"(\blinha %1\b.*\bcoluna \d+)").arg(linha),
                                                         QRegularExpression::CaseInsensitiveOption)))
            << "at line " << linha << ": " << r.recusa.toStdString();
        // Words of the XML parser's own English messages. One of them in the refusal means that
        // its text got through untranslated.
        EXPECT_FALSE(r.recusa.contains(QRegularExpression(R"(\b(the|is|not|error|Excessive|huge)\b)")))
            << "in English: " << r.recusa.toStdString();
    }};
}

/// Either refused at that line, or read with nothing of what lies outside the family's namespace.
Juizo RecusaOuSem(int linha, const std::function<bool(const Lido&)>& semOAlheio)
{
    // Both outcomes are correct for a reader: stop at the foreign element, or pass over it. What
    // must not happen is that its content arrives in the Lido, and the predicate looks for that.
    // If the text is read, exactly one document has to come out.
    return {[=](const Resultado& r) {
        if (r.recusado)
            return Recusa(linha).julgar(r);
        ASSERT_EQ(r.lidos.size(), 1U);
        EXPECT_TRUE(semOAlheio(r.lidos[0])) << testing::PrintToString(r.lidos[0]);
    }};
}

/// Refused for whatever reason, or read with nothing of what the text does not hold.
Juizo RecusaOuNao(const std::function<bool(const Lido&)>& semOAlheio)
{
    // Unlike RecusaOuSem, this puts no condition on the refusal's message, neither line nor
    // wording.
    return {[=](const Resultado& r) {
        if (r.recusado)
            return;
        ASSERT_EQ(r.lidos.size(), 1U);
        EXPECT_TRUE(semOAlheio(r.lidos[0])) << testing::PrintToString(r.lidos[0]);
    }};
}

/// Refused, saying what the document is (another family, another namespace), in Portuguese.
Juizo RecusaDizendo(const QString& trecho)
{
    // Looks for the given words with their exact case and does not ask for a line, since the whole
    // document is of the wrong kind and not one place in it.
    return {[trecho](const Resultado& r) {
        ASSERT_TRUE(r.recusado) << "read " << testing::PrintToString(r.lidos);
        EXPECT_TRUE(r.recusa.contains(trecho)) << r.recusa.toStdString();
    }};
}

struct Caso {
    const char* nome;
    QByteArray texto;
    Juizo juizo;
};

/// Every way in of a family: the list from a text, the component's load of a file, and the purchase import's
/// reading. `importar` stores what the import reads, in a database.
struct Entradas {
    // Each function returns what it read and throws Erro to refuse. One that is left empty is a
    // way in that the family or the test does not have, and Julgar passes over it.
    std::function<std::vector<Lido>(const QByteArray&)> lista, arquivo, importacao;
};

void Julgar(const std::vector<Caso>& casos, const Entradas& entradas)
{
    // The same text goes through each way in under the same verdict, so a case fails if one of
    // them reads it differently from what is expected.
    const std::pair<const char*, std::function<std::vector<Lido>(const QByteArray&)>> caminhos[] = {
        {"list", entradas.lista}, {"component's file", entradas.arquivo}, {"purchase import", entradas.importacao}};
    for (const Caso& caso : casos) {
        // xmllint is asked once per case, before the readers, so a case that was built wrongly
        // shows itself apart from a reader that judges wrongly.
        if (caso.juizo.bemFormado) {
            // XML sets no limit on a comment's length: the parser's own, of ten million bytes, is lifted.
            const Execucao xmllint = Executar("xmllint", {"--noout", "--nonet", "--huge", "-"}, caso.texto);
            // It tells of a namespace error but ends well.
            EXPECT_EQ(xmllint.codigo == 0 && xmllint.erros.isEmpty(), *caso.juizo.bemFormado)
                << caso.nome << ": " << xmllint.erros.toStdString();
        }
        for (const auto& [caminho, ler] : caminhos) {
            if (!ler)
                continue;
            SCOPED_TRACE(std::string(caso.nome) + " through the " + caminho);
            // Tentar stands inside the loop, so a refusal by one way in becomes a Resultado and
            // the next one still runs. An ASSERT inside a verdict leaves that verdict's function
            // and not this loop.
            caso.juizo.julgar(Tentar([&] { return ler(caso.texto); }));
        }
    }
}

class DocumentosDeFora : public TesteComBanco {
protected:
    // The certificate goes to the NF-e component alone, because NFeAssinada signs through it. The
    // CT-e texts are signed by CTeProcessado, which is handed a certificate of its own.
    DocumentosDeFora()
    {
        nfes.Configuracoes.Arquivos.Salvar = false;
        InstalarCertificado(nfes);
        ctes.Configuracoes.Arquivos.Salvar = false;
    }

    /// A signed NF-e of layout 4.00 with two items, under its own default namespace declaration.
    QByteArray NFeAssinada(int numero = 1)
    {
        // The layout, the number and the totals are set before Assinar, so that the key and the
        // signature belong to the note as it is returned. Different numbers give the different
        // notes that the cases with two documents need.
        nfe::NotaFiscal nota(nfes);
        nota.NFe = NotaDeExemplo(2);
        nota.NFe.infNFe.Versao = 4.0;
        nota.NFe.Ide.nNF = numero;
        Totalizar(nota.NFe);
        nota.Assinar();
        return nfe::ElementoNFe(nota.XMLAssinado());
    }

    static QByteArray ProtNFe(const QByteArray& nfe, const QByteArray& chave = {})
    {
        // With no key given, the protocol names the note's own, taken from behind the letters
        // "NFe" of its Id; another key makes a protocol that does not belong to the note. The
        // digest is copied from the note's signature. The element declares no namespace and
        // inherits that of the wrapper it is put in.
        return "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>" +
               (chave.isEmpty() ? Entre(nfe, "Id=\"NFe", "\"") : chave) +
               "</chNFe><dhRecbto>2024-03-15T10:31:00-03:00</dhRecbto><nProt>135240000000077</nProt><digVal>" +
               Entre(nfe, "<DigestValue>", "<") +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
    }

    /// The processed note on lines of its own: the declaration, nfeProc, NFe, protNFe and the closing tag.
    static QByteArray NFeProc(const QByteArray& nfe)
    {
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<nfeProc versao=\"4.00\" xmlns=\"") + kNsNFe +
               "\">\n" + nfe + "\n" + ProtNFe(nfe) + "\n</nfeProc>\n";
    }

    /// A signed and authorised cteProc of layout 3.00, on lines of its own as NFeProc.
    QByteArray CTeProc(int numero = 123, const QByteArray& chaveDoProtocolo = {})
    {
        // The number is set before the CT-e is written and signed, so it goes into the key. A key
        // in chaveDoProtocolo replaces the CT-e's own in the protocol, which gives a processed
        // CT-e whose protocol speaks of another document.
        cte::TCTe cte = CTeDeExemplo();
        cte.ide.nCT = numero;
        const dfe::Certificado certificado =
            dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
        QByteArray xml = CTeProcessado(cte, certificado, QString(chaveDoProtocolo));
        // One line each for the declaration, cteProc, CTe and protCTe.
        xml.replace("?><cteProc", "?>\n<cteProc")
            .replace("\"><CTe", "\">\n<CTe")
            .replace("</CTe><protCTe", "</CTe>\n<protCTe");
        return xml.replace("</protCTe></cteProc>", "</protCTe>\n</cteProc>") + "\n";
    }

    static QByteArray ChaveDoCTe(int numero)
    {
        cte::TCTe cte = CTeDeExemplo();
        cte.ide.nCT = numero;
        // The key is asked for after the XML was written from the model, since writing it is what
        // gives the changed number its key. The XML itself is thrown away.
        cte::TCTeW(cte).GerarXml();
        return cte.infCTe.Chave().toUtf8();
    }

    /// The entries that the list loads, or a refusal for a text in which it found none.
    std::vector<Lido> Carregar(auto& lista, const auto& lido, const QByteArray& xml, bool deArquivo)
    {
        // The lists keep the entries of earlier loads, so without this the result would mix
        // documents of several cases.
        lista.Clear();
        const bool algum = deArquivo ? lista.LoadFromFile(pasta.Gravar("lista.xml", xml)) : lista.LoadFromString(xml);
        std::vector<Lido> lidos;
        for (size_t i = 0; i < lista.size(); ++i)
            lidos.push_back(lido(lista[i]));
        // The answer of the load has to agree with what is in the list: true with no entry, or
        // false with one, is an error of its own.
        EXPECT_EQ(algum, !lidos.empty());
        // A load that finds nothing and says nothing is turned into a refusal whose text names no
        // line. A verdict by Recusa therefore fails on it, as it should where a message with a
        // place is expected.
        if (!algum)
            throw Erro("nenhum documento lido, sem mensagem");
        return lidos;
    }

    std::vector<Lido> LerNFes(const QByteArray& xml, bool deArquivo)
    {
        return Carregar(
            nfes.NotasFiscais, [](const nfe::NotaFiscal& nota) { return DaNota(nota.NFe); }, xml, deArquivo);
    }

    std::vector<Lido> LerCTes(const QByteArray& xml, bool deArquivo)
    {
        return Carregar(
            ctes.Conhecimentos, [](const cte::Conhecimento& cte) { return DoConhecimento(cte.CTe); }, xml, deArquivo);
    }

    /// The list's and the component's ways in, and the import's reading of a file.
    template <typename Documento>
    Entradas De(std::vector<Lido> (DocumentosDeFora::*lista)(const QByteArray&, bool),
                std::vector<Documento> (*importar)(const QString&), Lido (*lido)(const Documento&))
    {
        // The three functions hold this fixture's pointer and must not outlive the test. The
        // import takes a path, so its text is written to a file first; documents are read there
        // and turned into Lido, and nothing is stored.
        return {.lista = [=, this](const QByteArray& xml) { return (this->*lista)(xml, false); },
                .arquivo = [=, this](const QByteArray& xml) { return (this->*lista)(xml, true); },
                .importacao =
                    [=, this](const QByteArray& xml) {
                        std::vector<Lido> lidos;
                        for (const Documento& documento : importar(pasta.Gravar("importado.xml", xml)))
                            lidos.push_back(lido(documento));
                        return lidos;
                    }};
    }

    Entradas DeNFe() { return De(&DocumentosDeFora::LerNFes, &LerNotasDoFornecedor, &DaNota); }
    Entradas DeCTe() { return De(&DocumentosDeFora::LerCTes, &LerConhecimentosDoTransportador, &DoConhecimento); }

    /// Holds the text to the published schema with xmllint, which shares nothing with our readers.
    static void Valido(const QByteArray& xml, const char* schema)
    {
        // GTEST_SKIP and ASSERT_TRUE return from this helper alone, so the calling test goes on to
        // its cases after either of them.
        const QString caminho = DadoCompartilhado(schema);
        if (caminho.isEmpty())
            GTEST_SKIP() << "the published schemas are not beside the repository";
        ASSERT_TRUE(XmllintAceita(xml, caminho));
    }

    // Declared before the two components, which are built with it: members are initialised in the
    // order of their declaration and destroyed in the reverse order, so the clock outlives both.
    RelogioFixo relogioDosDocumentos;
    nfe::TVEVaNFe nfes{{pasta.Caminho("nfe"), relogioDosDocumentos}};
    cte::TVEVaCTe ctes{{pasta.Caminho("cte"), relogioDosDocumentos}};
    Compras compras{ctx};
};

/// The document element with every element of its own under the prefix, bound on it to `vinculado` in place of the
/// default namespace `ns`; the signature keeps its own.
QByteArray TodoPrefixado(const QByteArray& elemento, const char* ns, const QByteArray& prefixo, const char* vinculado)
{
    // The element is cut in three: what precedes the signature, the signature, and what follows
    // it. Only the outer two are prefixed. The signature has a default namespace of its own and
    // would no longer be a signature under the family's prefix.
    const qsizetype assinatura = elemento.indexOf("<Signature");
    const qsizetype fim = elemento.indexOf("</Signature>") + qsizetype(strlen("</Signature>"));
    // Matches "<" or "</" followed by a letter, so comments and instructions stay as they are.
    // With the prefix n, "<emit></emit>" becomes "<n:emit></n:emit>".
    static const QRegularExpression tag(R"(<(/?)([A-Za-z]))");
    const auto prefixar = [&](const QByteArray& parte) {
        return QString::fromUtf8(parte).replace(tag, "<\\1" + prefixo + ":\\2").toUtf8();
    };
    EXPECT_GT(assinatura, 0);
    // Replaces the default declaration by one for the prefix, so the unprefixed name no longer
    // means the family's element. With a `vinculado` other than `ns` each prefixed element falls
    // into the wrong namespace while the text stays well formed.
    const QByteArray prefixado =
        prefixar(elemento.first(assinatura))
            .replace("xmlns=\"" + QByteArray(ns) + "\"", "xmlns:" + prefixo + "=\"" + vinculado + "\"") +
        elemento.sliced(assinatura, fim - assinatura) + prefixar(elemento.sliced(fim));
    EXPECT_TRUE(prefixado.contains("<" + prefixo + ":emit>")) << prefixado.first(300).toStdString();
    return prefixado;
}

/// Text in ISO-8859-1 or UTF-16, from text in UTF-8.
QByteArray Latin1(const QByteArray& utf8)
{
    // For texts whose letters all exist in ISO-8859-1. The encoding named in the declaration is
    // not touched: the caller changes it, or leaves UTF-8 there on purpose to get bytes that
    // contradict it.
    return QString::fromUtf8(utf8).toLatin1();
}
QByteArray Utf16(const QByteArray& utf8)
{
    const QString texto = QString::fromUtf8(utf8);
    // The two bytes in front are the byte order mark of the little-endian form. The units are
    // copied as they lie in memory, so mark and text agree on a little-endian machine. The size is
    // the number of units times two bytes.
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * qsizetype(sizeof(char16_t)));
}

TEST_F(DocumentosDeFora, AnNFeReadsAsXMLsRulesSayOrIsRefusedAtItsPlace)
{
    const QByteArray nfe = NFeAssinada();
    const QByteArray base = NFeProc(nfe);
    // The base is held to the published schema first, so that a later refusal can be put down to
    // the one change of its case.
    Valido(base, "schemas/nfe/procNFe_v4.00.xsd");
    const Resultado lida = Tentar([&] { return LerNFes(base, false); });
    ASSERT_FALSE(lida.recusado) << lida.recusa.toStdString();
    const std::vector<Lido> b = lida.lidos;
    ASSERT_EQ(b.size(), 1U);
    // The cases compare with this reading of the base. A base that was itself misread would make
    // them agree with the same mistake, so the issuer, the status and the number of items are
    // checked against known values.
    ASSERT_EQ(std::tuple(b[0].emitente, b[0].cStat, b[0].itens), std::tuple(QString(kCnpjDoEmitente), 100, size_t(2)));

    // The marks hold the tags and the value of the first item. Trocar then replaces the whole
    // element, and the second item stays as it was.
    const QByteArray xProd = "<xProd>" + Entre(base, "<xProd>", "<") + "</xProd>";
    const QByteArray natOp = "<natOp>" + Entre(base, "<natOp>", "<") + "</natOp>";
    const QByteArray vProd = "<vProd>" + Entre(base, "<vProd>", "<") + "</vProd>";
    // The comment case writes this value as "1", a comment and "0.00". It keeps its meaning only
    // while the value is 10.00.
    ASSERT_EQ(vProd, "<vProd>10.00</vProd>");
    const QByteArray abreNFe = "<NFe xmlns=\"" + QByteArray(kNsNFe) + "\">";
    ASSERT_TRUE(base.contains(abreNFe));
    const QByteArray raiz = "<nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNsNFe) + "\">";
    const QByteArray infNFe = "<infNFe versao=\"4.00\" Id=\"" + b[0].chave.toUtf8() + "\">";
    ASSERT_TRUE(base.contains(infNFe)) << base.sliced(base.indexOf("<infNFe"), 90).toStdString();
    const QByteArray dest = "<dest>" + Entre(base, "<dest>", "</dest>") + "</dest>";
    const QByteArray emit = "<emit>" + Entre(base, "<emit>", "</emit>") + "</emit>";
    const QByteArray prot = ProtNFe(nfe);

    std::vector<Caso> casos;
    casos.push_back({"character and entity references in a value",
                     Trocar(base, xProd, "<xProd>Caf&#233; &#x41;&amp;&lt;B&gt;&quot;&apos;</xProd>"),
                     Le(b, ComTexto("Café A&<B>\"'"))});
    // Both &#49; (decimal) and &#x31; (hexadecimal) are the digit 1, so the text still says
    // 11222333000181 and the expected reading is the base itself.
    casos.push_back({"the issuer's CNPJ written as character references",
                     Trocar(base, "<CNPJ>11222333000181</CNPJ>", "<CNPJ>&#49;&#x31;222333000181</CNPJ>"), Le(b)});
    casos.push_back({"CDATA between pieces of text", Trocar(base, xProd, "<xProd>A<![CDATA[B]]>C</xProd>"),
                     Le(b, ComTexto("ABC"))});
    // The first section ends at the first "]]>" and holds "a]]", the second holds ">b", and the
    // plain text after it is "c]]>d" with its ">" escaped. Joined they give "a]]>bc]]>d".
    casos.push_back({"CDATA holding ']]' and a '>' escaped after ']]'",
                     Trocar(base, xProd, "<xProd><![CDATA[a]]]]><![CDATA[>b]]>c]]&gt;d</xProd>"),
                     Le(b, ComTexto("a]]>bc]]>d"))});
    casos.push_back({"a comment inside a number", Trocar(base, vProd, "<vProd>1<!-- x -->0.00</vProd>"), Le(b)});
    casos.push_back(
        {"an instruction inside a value", Trocar(base, xProd, "<xProd>A<?marca x?>B</xProd>"), Le(b, ComTexto("AB"))});
    // Markup inside CDATA is text. A reader that searched for <CNPJ> by name would find this one
    // first, as natOp comes before the issuer, so the verdict asks for the base's issuer and for
    // the quoted markup in natOp.
    casos.push_back({"CDATA holding an issuer, in natOp",
                     Trocar(base, natOp, "<natOp><![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]></natOp>"),
                     Le(b, [](auto& l) { l[0].natOp = "<emit><CNPJ>00000000000000</CNPJ></emit>"; })});
    casos.push_back({"CDATA holding the end of an item",
                     Trocar(base, xProd, "<xProd><![CDATA[</prod></det><det nItem=\"9\">]]></xProd>"),
                     Le(b, ComTexto("</prod></det><det nItem=\"9\">"))});
    // As much of a protocol as a product's name may hold.
    const QByteArray protNaCData =
        "<protNFe><infProt><nProt>135240000000077</nProt><cStat>100</cStat></infProt></protNFe>";
    casos.push_back({"a note without protocol with one in CDATA",
                     Trocar(Trocar(base, prot, ""), xProd, "<xProd><![CDATA[" + protNaCData + "]]></xProd>"),
                     Le(b, [&](auto& l) {
                         // Built anew and not adjusted: nProt and cStat are left out and stay
                         // empty and 0. The protocol quoted in the product's name must not make a
                         // note without protocol look authorised.
                         l[0] = {.chave = l[0].chave,
                                 .emitente = l[0].emitente,
                                 .destinatario = l[0].destinatario,
                                 .natOp = l[0].natOp,
                                 .xProd = QString(protNaCData),
                                 .vProd = l[0].vProd,
                                 .total = l[0].total,
                                 .itens = 2};
                     })});
    casos.push_back({"a comment quoting the document's closing tag",
                     Trocar(base, "<emit>", "<!-- </NFe></nfeProc> --><emit>"), Le(b)});
    // Nothing opens inside a comment. A reader that took the quoted CDATA opening for a real one
    // would swallow the issuer and what follows it.
    casos.push_back({"a comment quoting an opening tag and a CDATA opening",
                     Trocar(base, "<emit>", "<!-- <NFe> <![CDATA[ --><emit>"), Le(b)});
    // XML fixes neither the order of attributes nor the kind of quotes, and allows blanks and line
    // breaks around the equals sign. The Id has to be found all the same, since the key comes from
    // it.
    casos.push_back({"single quotes, blanks around '=' and Id before versao",
                     Trocar(base, infNFe, "<infNFe Id = '" + b[0].chave.toUtf8() + "'\n  versao\t=\t'4.00' >"), Le(b)});
    // The note loses its own declaration and inherits the same namespace from nfeProc, so it is
    // the same document to an XML reader.
    casos.push_back({"the namespace declared on the wrapper only", Trocar(base, abreNFe, "<NFe>"), Le(b)});
    casos.push_back({"the default namespace declared again, the same, inside",
                     Trocar(base, "<emit>", "<emit xmlns=\"" + QByteArray(kNsNFe) + "\">"), Le(b)});
    casos.push_back(
        {"a prefixed protNFe",
         Trocar(Trocar(base, raiz,
                       "<nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNsNFe) + "\" xmlns:nfe=\"" + kNsNFe + "\">"),
                prot, QByteArray(prot).replace("<protNFe", "<nfe:protNFe").replace("</protNFe>", "</nfe:protNFe>")),
         Le(b)});
    // Only dest itself gets the prefix. Its children keep their plain names and stay in the
    // default namespace, which has the same address, so the group mixes both ways of writing one
    // namespace.
    casos.push_back({"a prefixed dest that declares its prefix",
                     Trocar(base, dest,
                            QByteArray(dest)
                                .replace("<dest>", "<nfe:dest xmlns:nfe=\"" + QByteArray(kNsNFe) + "\">")
                                .replace("</dest>", "</nfe:dest>")),
                     Le(b)});
    // The wrapper and infProt use the prefix a, protNFe uses b, and the note has none. The mark
    // "infProt>" has no "<" in front, so a single replacement changes both the opening and the
    // closing tag.
    casos.push_back({"two prefixes bound to the family's namespace",
                     Trocar(Trocar(base, raiz,
                                   "<a:nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNsNFe) + "\" xmlns:a=\"" +
                                       kNsNFe + "\" xmlns:b=\"" + kNsNFe + "\">"),
                            prot + "\n</nfeProc>",
                            QByteArray(prot)
                                    .replace("<protNFe", "<b:protNFe")
                                    .replace("</protNFe>", "</b:protNFe>")
                                    .replace("infProt>", "a:infProt>") +
                                "\n</a:nfeProc>"),
                     Le(b)});
    casos.push_back({"every element of the note under a prefix",
                     Trocar(base, nfe, TodoPrefixado(nfe, kNsNFe, "n", kNsNFe)), Le(b)});
    // The names are right and the text is well formed, but the prefix is bound to another family's
    // address. The refusal has to speak of the namespace, as a reader that looked at names alone
    // would take the note.
    casos.push_back({"every element of the note under a prefix bound to the CT-e's namespace",
                     Trocar(base, nfe, TodoPrefixado(nfe, kNsNFe, "n", kNsCTe)), RecusaDizendo("namespace")});
    // References to "<" and ">" give characters and not tags, so natOp holds the text
    // "<emit><CNPJ>0</CNPJ></emit>" and the note's issuer stays the base's.
    casos.push_back({"markup written as character references",
                     Trocar(base, natOp, "<natOp>&#60;emit&#62;&#60;CNPJ&#62;0&#60;/CNPJ&#62;&#60;/emit&#62;</natOp>"),
                     Le(b, [](auto& l) { l[0].natOp = "<emit><CNPJ>0</CNPJ></emit>"; })});
    casos.push_back({"a bare '>', a line break of CR LF and blanks inside the tags",
                     Trocar(base, xProd, "<xProd >A>B C</xProd\t>\r\n"), Le(b, ComTexto("A>B C"))});
    casos.push_back({"an item's number as a character reference",
                     Trocar(base, "<det nItem=\"1\">", "<det nItem=\"&#49;\">"), Le(b)});
    casos.push_back({"whitespace between elements", QByteArray(base).replace("><", ">\n  \t<"), Le(b)});
    casos.push_back({"a byte order mark", "\xEF\xBB\xBF" + base, Le(b)});
    // The declaration and the value are changed while the text is still UTF-8, and the recoding
    // comes last, so that the bytes agree with the encoding the declaration names.
    casos.push_back({"ISO-8859-1 with an accent",
                     Latin1(Trocar(Trocar(base, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), xProd,
                                   "<xProd>Pão de açúcar</xProd>")),
                     Le(b, ComTexto("Pão de açúcar"))});
    casos.push_back({"UTF-16 with an accent",
                     Utf16(Trocar(Trocar(base, "encoding=\"UTF-8\"", "encoding=\"UTF-16\""), xProd,
                                  "<xProd>Pão de açúcar</xProd>")),
                     Le(b, ComTexto("Pão de açúcar"))});
    {
        const QByteArray segunda = NFeAssinada(2);
        // Cuts the second note's declaration, as an XML declaration may stand only at the start of
        // a document. Both texts begin with the same first line, so the position found in the base
        // serves for the second as well.
        const QByteArray dois =
            base + "<!-- </nfeProc> <nfeProc> -->\n" + NFeProc(segunda).sliced(base.indexOf('\n') + 1);
        // The second note is read alone first, so that the expected list for the joined file can
        // be put together from two separate readings.
        const Resultado r = Tentar([&] { return LerNFes(NFeProc(segunda), false); });
        ASSERT_EQ(r.lidos.size(), 1U) << r.recusa.toStdString();
        casos.push_back({"two notes with a comment quoting tags between them", dois, Varios(Le({b[0], r.lidos[0]}))});
        // 12 << 20 is 12,582,912 bytes, beyond the parser's own limit of ten million, so the
        // reader has to get past that limit to reach the second note.
        casos.push_back(
            {"two notes with a comment of 12 MB between them",
             base + "<!--" + QByteArray(12 << 20, 'c') + "-->\n" + NFeProc(segunda).sliced(base.indexOf('\n') + 1),
             Varios(Le({b[0], r.lidos[0]}))});
        casos.push_back({"text between two notes", base + "lixo\n" + NFeProc(segunda).sliced(base.indexOf('\n') + 1),
                         Recusa(LinhaDe(base + "lixo", "lixo"))});
        const auto [quebrada, linha] = NumaLinhaNova(NFeProc(segunda), "<vProd>", "");
        const QByteArray semFim = Trocar(quebrada, vProd, "<vProd>10.00");
        casos.push_back({"a missing closing tag in the second note, under its own declaration", base + semFim,
                         Recusa(int(base.count('\n')) + linha)});
    }

    // What the rules refuse.
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<vProd>", "");
        // The parser notices the unclosed vProd at the next closing tag that does not fit. The
        // rest of the note follows without a break, so that tag stands on the same new line.
        casos.push_back({"a missing closing tag", Trocar(texto, vProd, "<vProd>10.00"), MalFormado(Recusa(linha))});
        // A line that ends in CR LF counts once, so the expected number is the one of the file
        // with plain breaks.
        casos.push_back({"a missing closing tag in a file of CR LF lines",
                         Trocar(texto, vProd, "<vProd>10.00").replace("\n", "\r\n"), MalFormado(Recusa(linha))});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xProd>", "");
        const std::pair<const char*, const char*> valores[] = {{"a ']]>' in a text", "a]]>b"},
                                                               {"a bare '&'", "A & B"},
                                                               {"an entity that no DTD declares", "Caf&eacute;"},
                                                               {"a bare '<'", "A<B"}};
        for (const auto& [nome, valor] : valores)
            casos.push_back(
                {nome, Trocar(texto, xProd, "<xProd>" + QByteArray(valor) + "</xProd>"), MalFormado(Recusa(linha))});
    }
    casos.push_back({"a cut file", base.first(base.indexOf("<det ") + 20), MalFormado(Recusa(3))});
    casos.push_back({"a file that ends inside a comment after the note", base + "<!-- fim", MalFormado(Recusa(6))});
    casos.push_back({"trailing text after the note", base + "fim\n", MalFormado(Recusa(6))});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xProd>", "<x:obs/>");
        casos.push_back({"an undeclared prefix on an element", texto, MalFormado(Recusa(linha))});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<det ", "");
        casos.push_back({"an undeclared prefix on an attribute", Trocar(texto, "<det ", "<det x:marca=\"1\" "),
                         MalFormado(Recusa(linha))});
        casos.push_back({"a duplicated attribute", Trocar(texto, "<det nItem=\"1\"", "<det nItem=\"1\" nItem=\"1\""),
                         MalFormado(Recusa(linha))});
    }
    {
        const QByteArray doctype = "<!DOCTYPE nfeProc [<!ENTITY e \"Entidade\">]>\n";
        const QByteArray comEntidade = Trocar(base, xProd, "<xProd>&e;</xProd>");
        casos.push_back({"an internal entity", Trocar(comEntidade, "?>\n", "?>\n" + doctype), Recusa(2)});
        QByteArray risos = "<!DOCTYPE nfeProc [<!ENTITY r0 \"riso\">";
        for (int i = 1; i < 10; ++i)
            risos += QString("<!ENTITY r%1 \"&r%2;&r%2;&r%2;&r%2;&r%2;&r%2;&r%2;&r%2;&r%2;&r%2;\">")
                         .arg(i)
                         .arg(i - 1)
                         .toUtf8();
        casos.push_back({"entities that double without end",
                         Trocar(Trocar(base, xProd, "<xProd>&r9;</xProd>"), "?>\n", "?>\n" + risos + "]>\n"),
                         Recusa(2)});
        // The file really exists and can be opened, so a reader that resolved the entity would
        // succeed and return its content, and the case would fail on that.
        const QString segredo = pasta.Gravar("segredo.txt", "SEGREDO");
        casos.push_back({"an external entity",
                         Trocar(comEntidade, "?>\n",
                                "?>\n<!DOCTYPE nfeProc [<!ENTITY e SYSTEM \"file://" + segredo.toUtf8() + "\">]>\n"),
                         Recusa(2)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xProd>", "");
        // The text is well formed, so nothing is expected of xmllint. The readers have to stop at
        // the depth with a message of their own and not run out of stack.
        casos.push_back({"a nesting ten thousand deep",
                         Trocar(texto, xProd,
                                "<xProd>" + QByteArray("<a>").repeated(10000) + "x" +
                                    QByteArray("</a>").repeated(10000) + "</xProd>"),
                         Recusa(linha)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<dest>", "");
        // An empty xmlns takes dest and its children out of any namespace. They are then no part
        // of the note: either the text is refused at that line, or the recipient is read as empty.
        casos.push_back({"xmlns=\"\" taking dest out of the namespace", Trocar(texto, "<dest>", "<dest xmlns=\"\">"),
                         RecusaOuSem(linha, [](const Lido& l) { return l.destinatario.isEmpty(); })});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<emit>", "");
        // XML names are sensitive to case, so Emit is not the issuer. The verdict leaves the place
        // of a refusal open, because a reader may complain of the unknown element or of the absent
        // issuer.
        casos.push_back(
            {"the issuer's element in capitals",
             Trocar(texto, emit, QByteArray(emit).replace("<emit>", "<Emit>").replace("</emit>", "</Emit>")),
             RecusaOuNao([](const Lido& l) { return l.emitente.isEmpty(); })});
    }
    casos.push_back({"a protNFe under a prefix of the CT-e's namespace",
                     Trocar(base, prot,
                            QByteArray(prot)
                                .replace("<protNFe", "<c:protNFe xmlns:c=\"" + QByteArray(kNsCTe) + "\"")
                                .replace("</protNFe>", "</c:protNFe>")),
                     RecusaOuSem(4, [](const Lido& l) { return l.cStat == 0 && l.nProt.isEmpty(); })});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xProd>", "");
        // In ISO-8859-1 the letter "ã" is the single byte E3, which in UTF-8 opens a sequence of
        // three bytes. The "o" behind it cannot continue that sequence, so the text is malformed
        // at this line.
        casos.push_back({"bytes of ISO-8859-1 under a declaration of UTF-8",
                         Latin1(Trocar(texto, xProd, "<xProd>Pão</xProd>")), MalFormado(Recusa(linha))});
    }
    casos.push_back({"the protocol of another key",
                     Trocar(base, prot, ProtNFe(nfe, "35240311222333000181550010000009991000009990")),
                     RecusaOuSem(4, [](const Lido& l) { return l.cStat == 0 && l.nProt.isEmpty(); })});
    // The address is replaced throughout, wrapper and protocol included, so the document is
    // consistent in itself. The refusal has to name the address that it found.
    casos.push_back(
        {"a note in the CT-e's namespace", QByteArray(base).replace(kNsNFe, kNsCTe), RecusaDizendo(kNsCTe)});
    casos.push_back({"a note in no namespace", QByteArray(base).replace(" xmlns=\"" + QByteArray(kNsNFe) + "\"", ""),
                     RecusaDizendo("namespace")});
    casos.push_back({"a CT-e", CTeProc(), RecusaDizendo("CT-e")});

    Julgar(casos, DeNFe());
}

TEST_F(DocumentosDeFora, ACTeReadsAsXMLsRulesSayOrIsRefusedAtItsPlace)
{
    const QByteArray base = CTeProc();
    Valido(base, "schemas/cte/procCTe_v3.00.xsd");
    const Resultado lido = Tentar([&] { return LerCTes(base, false); });
    ASSERT_FALSE(lido.recusado) << lido.recusa.toStdString();
    const std::vector<Lido> b = lido.lidos;
    ASSERT_EQ(b.size(), 1U);
    ASSERT_EQ(std::tuple(b[0].emitente, b[0].cStat), std::tuple(QString(kCnpjDaTransportadora), 100));
    ASSERT_EQ(LinhaDe(base, "<CTe"), 3);

    const QByteArray xObs = "<xObs>" + Entre(base, "<xObs>", "<") + "</xObs>";
    // Looked up inside emit, because other parties of a CT-e have an xNome as well.
    const QByteArray emitXNome = "<xNome>" + Entre(Entre(base, "<emit>", "</emit>"), "<xNome>", "<") + "</xNome>";
    const QByteArray vTPrest = "<vTPrest>" + Entre(base, "<vTPrest>", "<") + "</vTPrest>";
    const QByteArray abreCTe = "<CTe xmlns=\"" + QByteArray(kNsCTe) + "\">";
    ASSERT_TRUE(base.contains(abreCTe));
    const QByteArray protCTe = "<protCTe" + Entre(base, "<protCTe", "</protCTe>") + "</protCTe>";
    const QByteArray complemento = "<compl>" + Entre(base, "<compl>", "</compl>") + "</compl>";

    std::vector<Caso> casos;
    casos.push_back({"character references and CDATA in a remark",
                     Trocar(base, xObs, "<xObs>Caf&#233; &#x41;<![CDATA[<b>&amp;]]>&lt;</xObs>"),
                     Le(b, ComTexto("Café A<b>&amp;<"))});
    // "<vTPrest>" has nine characters, so first(10) includes the first digit of the value. The
    // comment thus stands between two characters of the number, which has to be read as before.
    casos.push_back({"a comment and an instruction inside values",
                     Trocar(Trocar(base, xObs, "<xObs>A<!-- </CTe> -->B<?marca?>C</xObs>"), vTPrest,
                            vTPrest.first(10) + "<!-- x -->" + vTPrest.sliced(10)),
                     Le(b, ComTexto("ABC"))});
    casos.push_back({"CDATA holding an issuer",
                     Trocar(base, xObs, "<xObs><![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]></xObs>"),
                     Le(b, ComTexto("<emit><CNPJ>00000000000000</CNPJ></emit>"))});
    casos.push_back({"a comment quoting tags and a CDATA opening before emit",
                     Trocar(base, "<emit>", "<!-- </CTe></cteProc> <CTe> <![CDATA[ --><emit>"), Le(b)});
    casos.push_back({"the namespace declared on the wrapper only", Trocar(base, abreCTe, "<CTe>"), Le(b)});
    casos.push_back(
        {"a prefixed protCTe",
         Trocar(Trocar(base, "<cteProc ", "<cteProc xmlns:cte=\"" + QByteArray(kNsCTe) + "\" "), protCTe,
                QByteArray(protCTe).replace("<protCTe", "<cte:protCTe").replace("</protCTe>", "</cte:protCTe>")),
         Le(b)});
    casos.push_back({"a prefixed compl that declares its prefix",
                     Trocar(base, complemento,
                            QByteArray(complemento)
                                .replace("<compl>", "<c:compl xmlns:c=\"" + QByteArray(kNsCTe) + "\">")
                                .replace("<xObs>", "<c:xObs>")
                                .replace("</xObs>", "</c:xObs>")
                                .replace("</compl>", "</c:compl>")),
                     Le(b)});
    {
        // Cut from the opening <CTe to its closing tag, so that the wrapper and the protocol stay
        // unprefixed while the CT-e inside is prefixed throughout, apart from its signature.
        const QByteArray elemento = "<CTe " + Entre(base, "<CTe ", "</CTe>") + "</CTe>";
        casos.push_back({"every element of the CT-e under a prefix",
                         Trocar(base, elemento, TodoPrefixado(elemento, kNsCTe, "c", kNsCTe)), Le(b)});
        casos.push_back({"every element of the CT-e under a prefix bound to the NF-e's namespace",
                         Trocar(base, elemento, TodoPrefixado(elemento, kNsCTe, "c", kNsNFe)),
                         RecusaDizendo("namespace")});
    }
    casos.push_back({"the issuer's name with an accent in ISO-8859-1",
                     Latin1(Trocar(Trocar(base, "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""), emitXNome,
                                   "<xNome>TRANSPORTES IRMÃOS</xNome>")),
                     Le(b, [](auto& l) { l[0].destinatario = "TRANSPORTES IRMÃOS"; })});
    casos.push_back({"a byte order mark and whitespace between elements",
                     "\xEF\xBB\xBF" + QByteArray(base).replace("><", ">\n <"), Le(b)});
    {
        // Number 124 against the 123 of the base, so that the two CT-e have different keys and the
        // order of the list can be checked.
        const QByteArray segundo = CTeProc(124);
        const Resultado r = Tentar([&] { return LerCTes(segundo, false); });
        ASSERT_EQ(r.lidos.size(), 1U) << r.recusa.toStdString();
        const QByteArray corpo = segundo.sliced(segundo.indexOf('\n') + 1);
        casos.push_back({"two CT-e with a comment quoting tags and a CDATA opening between them",
                         base + "<!-- </cteProc> <CTe> <![CDATA[ -->\n" + corpo, Varios(Le({b[0], r.lidos[0]}))});
        casos.push_back({"two CT-e with an instruction between them", base + "<?marca valor=\"</cteProc>\"?>\n" + corpo,
                         Varios(Le({b[0], r.lidos[0]}))});
        casos.push_back({"text between two CT-e", base + "lixo\n" + corpo, Recusa(LinhaDe(base + "lixo", "lixo"))});
        // The second under a declaration of its own, on the line where the first ends or on the next.
        const auto [quebrado, linha] = NumaLinhaNova(segundo, "<vTPrest>", "");
        // The closing tag has ten characters, so chopping eleven takes away the tag and the last
        // digit of the value.
        const QByteArray semFim = Trocar(quebrado, vTPrest, vTPrest.chopped(11));
        const int linhas = int(base.count('\n'));
        casos.push_back({"a missing closing tag in the second CT-e, under its own declaration", base + semFim,
                         Recusa(linhas + linha)});
        casos.push_back(
            {"the same, its declaration where the first ends", base.chopped(1) + semFim, Recusa(linhas + linha - 1)});
    }

    {
        const auto [texto, linha] = NumaLinhaNova(base, "<vTPrest>", "");
        casos.push_back(
            {"a missing closing tag", Trocar(texto, vTPrest, vTPrest.chopped(11)), MalFormado(Recusa(linha))});
    }
    casos.push_back({"a cut file", base.first(base.indexOf("<emit>") + 10), MalFormado(Recusa(3))});
    casos.push_back({"a file that ends inside a comment after the CT-e", base + "<!-- fim", MalFormado(Recusa(6))});
    casos.push_back({"trailing text after the CT-e", base + "fim\n", MalFormado(Recusa(6))});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xObs>", "");
        casos.push_back({"an undeclared prefix", Trocar(Trocar(texto, "<xObs>", "<x:xObs>"), "</xObs>", "</x:xObs>"),
                         MalFormado(Recusa(linha))});
        // The prefix is declared, so the text is well formed, but the remark belongs to the NF-e's
        // namespace and is not the CT-e's xObs.
        casos.push_back(
            {"a prefix bound to the NF-e's namespace",
             Trocar(Trocar(texto, "<xObs>", "<x:xObs xmlns:x=\"" + QByteArray(kNsNFe) + "\">"), "</xObs>", "</x:xObs>"),
             RecusaOuSem(linha, [](const Lido& l) { return l.xProd.isEmpty(); })});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<compl>", "");
        casos.push_back({"an inner default namespace of another URI",
                         Trocar(texto, "<compl>", "<compl xmlns=\"urn:outro\">"),
                         RecusaOuSem(linha, [](const Lido& l) { return l.xProd.isEmpty(); })});
        casos.push_back({"xmlns=\"\" taking compl out of the namespace", Trocar(texto, "<compl>", "<compl xmlns=\"\">"),
                         RecusaOuSem(linha, [](const Lido& l) { return l.xProd.isEmpty(); })});
    }
    casos.push_back(
        {"an internal entity",
         Trocar(Trocar(base, xObs, "<xObs>&e;</xObs>"), "?>\n", "?>\n<!DOCTYPE cteProc [<!ENTITY e \"Entidade\">]>\n"),
         Recusa(2)});
    casos.push_back({"the protocol of another CT-e", CTeProc(123, ChaveDoCTe(124)),
                     RecusaOuSem(4, [](const Lido& l) { return l.cStat == 0 && l.nProt.isEmpty(); })});
    casos.push_back(
        {"a CT-e in the NF-e's namespace", QByteArray(base).replace(kNsCTe, kNsNFe), RecusaDizendo(kNsNFe)});
    casos.push_back({"an NF-e", NFeProc(NFeAssinada()), RecusaDizendo("NF-e")});
    {
        const QByteArray rodo = "<rodo>" + Entre(base, "<rodo>", "</rodo>") + "</rodo>";
        const QByteArray modal =
            Trocar(base, rodo,
                   QByteArray(rodo).replace("</rodo>", "<emit><CNPJ>00000000000000</CNPJ><xNome>OUTRO</xNome></emit>"
                                                       "<infCte Id=\"CTe" +
                                                           ChaveDoCTe(124) + "\" versao=\"3.00\"/></rodo>"));
        // The wrapper's schema skips the mode's group, but the mode's own schema has neither there.
        Valido(modal, "schemas/cte/procCTe_v3.00.xsd");
        // Nothing was put on a line of its own here, so the place is the line of the whole CT-e.
        casos.push_back({"an issuer and an infCte inside the modal's free group", modal, Recusa(3)});
    }
    casos.push_back({"a comment of 12 MB inside the CT-e",
                     Trocar(base, "<emit>", "<!--" + QByteArray(12 << 20, 'c') + "--><emit>"), Le(b)});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xObs>", "");
        const qsizetype tamanho = 11 << 20;
        // 11 << 20 is 11,534,336 characters, more than the parser's usual limit of ten million.
        // The text may be refused at its line or kept whole, but a remark that was cut short fails
        // the length check.
        casos.push_back({"a remark of 11 MB", Trocar(texto, xObs, "<xObs>" + QByteArray(tamanho, 'o') + "</xObs>"),
                         RecusaOuSem(linha, [=](const Lido& l) { return l.xProd.size() == tamanho; })});
    }

    Julgar(casos, DeCTe());
}

/// A cancellation of a CT-e, signed, with its registration, on lines of its own: the declaration, procEventoCTe,
/// eventoCTe, retEventoCTe and the closing tag.
QByteArray EventoProcessado()
{
    const QByteArray chave = kChaveDoCTe400;
    // The event's Id strings together its type, the CT-e's key and the sequence number in two
    // digits. The three have to be changed along with tpEvento, chCTe and nSeqEvento if another
    // event is wanted.
    const QByteArray evento =
        "<eventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNsCTe) + "\"><infEvento Id=\"ID110111" + chave +
        "01\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>" + chave +
        "</chCTe><dhEvento>2024-03-15T10:30:00-03:00</dhEvento><tpEvento>110111</tpEvento><nSeqEvento>1</nSeqEvento>"
        "<detEvento versaoEvento=\"3.00\"><evCancCTe><descEvento>Cancelamento</descEvento><nProt>135240000012345"
        "</nProt><xJust>Erro na emissao do conhecimento</xJust></evCancCTe></detEvento></infEvento></eventoCTe>";
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    const QByteArray assinado = dfe::AssinarXml(evento, {"eventoCTe", "infEvento"}, certificado);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<procEventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNsCTe) +
           "\">\n" + assinado.sliced(assinado.indexOf("<eventoCTe")) +
           "\n<retEventoCTe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb><verAplic>SP_1</verAplic><cOrgao>35</cOrgao>"
           "<cStat>135</cStat><xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>" +
           chave +
           "</chCTe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
           "<dhRegEvento>2024-03-15T10:31:00-03:00</dhRegEvento><nProt>135240000000099</nProt></infEvento>"
           "</retEventoCTe>\n</procEventoCTe>\n";
}

// Both halves go into one Lido: the key, the issuer, the cancelled protocol (natOp) and the reason
// (xProd) come from the event, while the status, the new protocol number and the key in
// destinatario come from the answer. A field taken from the wrong half shows up in the comparison.
Lido DoEvento(const cte::TEventoDoLote& evento)
{
    return {.chave = evento.InfEvento.chCTe,
            .emitente = evento.InfEvento.CNPJ,
            .destinatario = evento.RetInfEvento.chCTe,
            .natOp = evento.InfEvento.detEvento.nProt,
            .xProd = evento.InfEvento.detEvento.xJust,
            .nProt = evento.RetInfEvento.nProt,
            .cStat = evento.RetInfEvento.cStat};
}

TEST_F(DocumentosDeFora, ACTeEventReadsAsXMLsRulesSayOrIsRefusedAtItsPlace)
{
    const QByteArray base = EventoProcessado();
    Valido(base, "schemas/cte/procEventoCTe_v3.00.xsd");
    const auto ler = [this](const QByteArray& xml, bool deArquivo) {
        // Each call reads into a list of its own, so no event of an earlier case can stay behind.
        // A reading that returns false without throwing fails the check below.
        cte::TEventoCTe eventos;
        const bool respondido =
            deArquivo ? eventos.LerXML(pasta.Gravar("evento.xml", xml)) : eventos.LerXMLFromString(xml);
        EXPECT_TRUE(respondido);
        std::vector<Lido> lidos;
        for (const cte::TEventoDoLote& evento : eventos.Evento)
            lidos.push_back(DoEvento(evento));
        return lidos;
    };
    const Resultado lido = Tentar([&] { return ler(base, false); });
    ASSERT_FALSE(lido.recusado) << lido.recusa.toStdString();
    const std::vector<Lido> b = lido.lidos;
    ASSERT_EQ(b.size(), 1U);
    ASSERT_EQ(std::tuple(b[0].xProd, b[0].nProt, b[0].cStat),
              std::tuple(QString("Erro na emissao do conhecimento"), QString("135240000000099"), 135));

    const QByteArray xJust = "<xJust>Erro na emissao do conhecimento</xJust>";
    const QByteArray ret = "<retEventoCTe versao=\"3.00\">";
    const int linhaDaResposta = LinhaDe(base, ret);

    std::vector<Caso> casos;
    // The reason quotes its own closing tag and the answer's fields. Read as text they stay in
    // xJust, and the status remains 135 and not 101.
    casos.push_back({"CDATA holding the answer's fields in the reason",
                     Trocar(base, xJust, "<xJust><![CDATA[</xJust><nProt>1</nProt><cStat>101</cStat>]]></xJust>"),
                     Le(b, ComTexto("</xJust><nProt>1</nProt><cStat>101</cStat>"))});
    casos.push_back({"references, a comment and an instruction in the reason",
                     Trocar(base, xJust, "<xJust>Erro &amp; <!-- </eventoCTe> -->falha&#233;<?x?></xJust>"),
                     Le(b, ComTexto("Erro & falhaé"))});
    casos.push_back({"a comment quoting the answer before it",
                     Trocar(base, ret, "<!-- <retEventoCTe><infEvento><cStat>999</cStat> -->" + ret), Le(b)});
    casos.push_back(
        {"a prefixed answer",
         Trocar(Trocar(base, ret, "<e:retEventoCTe versao=\"3.00\" xmlns:e=\"" + QByteArray(kNsCTe) + "\">"),
                "</retEventoCTe>", "</e:retEventoCTe>"),
         Le(b)});
    casos.push_back({"an answer in the NF-e's namespace",
                     Trocar(base, ret, "<retEventoCTe versao=\"3.00\" xmlns=\"" + QByteArray(kNsNFe) + "\">"),
                     RecusaOuSem(linhaDaResposta, [](const Lido& l) { return l.cStat == 0 && l.nProt.isEmpty(); })});
    // The first </cStat> of the text is in the answer, as the event itself has none, so the
    // expected line is the answer's.
    casos.push_back({"a missing closing tag", Trocar(base, "</cStat>", ""), MalFormado(Recusa(linhaDaResposta))});
    casos.push_back({"<CSTAT> before the answer's cStat", Trocar(base, "<cStat>", "<CSTAT>101</CSTAT><cStat>"),
                     Recusa(linhaDaResposta)});
    // The text is well formed, but ChCTe is no element of the layout. It has to be refused on the
    // event's line, where a reader that ignored case would have taken 0 for the key.
    casos.push_back({"<ChCTe> after the event's chCTe",
                     Trocar(base, "</chCTe><dhEvento>", "</chCTe><ChCTe>0</ChCTe><dhEvento>"),
                     Recusa(LinhaDe(base, "<eventoCTe"))});
    casos.push_back(
        {"an event in the NF-e's namespace", QByteArray(base).replace(kNsCTe, kNsNFe), RecusaDizendo("namespace")});

    // The import is left out, as it reads documents and not events. Julgar skips the empty
    // function.
    Julgar(casos, {.lista = [&](const QByteArray& xml) { return ler(xml, false); },
                   .arquivo = [&](const QByteArray& xml) { return ler(xml, true); }});
}

/// Either read exactly as the base, what the text adds being none of the document's, or refused at that line.
Juizo LeOuRecusa(const std::vector<Lido>& base, int linha)
{
    // Stricter than RecusaOuSem: a text that is read has to match the base in every field, and not
    // merely lack the foreign value.
    return {[=](const Resultado& r) {
        if (r.recusado)
            return Recusa(linha).julgar(r);
        EXPECT_EQ(r.lidos, base);
    }};
}

// Each class of text that a reader by name would take for the document's own: another case, another place, a
// second copy, a signature where none stands, a key or a protocol that is not the document's, a group missing, a
// code out of its table. Each is read as the published schema and XML say, or refused at its line.
TEST_F(DocumentosDeFora, AnNFeIsReadAtEachPlaceOfItsLayoutOrRefusedThere)
{
    const QByteArray nfe = NFeAssinada();
    const QByteArray base = NFeProc(nfe);
    const Resultado lida = Tentar([&] { return LerNFes(base, false); });
    ASSERT_FALSE(lida.recusado) << lida.recusa.toStdString();
    const std::vector<Lido> b = lida.lidos;
    ASSERT_GT(b[0].total, Currency());
    // Cuts the letters "NFe", because the Id of an event and the chNFe of a summary take the bare
    // digits.
    const QByteArray chave = b[0].chave.toUtf8().sliced(3);
    const QByteArray outraChave = "35240311222333000181550010000009991000009990";
    const QByteArray prot = ProtNFe(nfe);
    // A second protocol for the same key with another status, so that a reader that took the first
    // or the last would report a different fate for the note.
    const QByteArray cancelado = QByteArray(prot).replace("<cStat>100</cStat>", "<cStat>101</cStat>");
    const QByteArray xProd = "<xProd>" + Entre(base, "<xProd>", "<") + "</xProd>";
    const QByteArray vNF = "<vNF>" + Entre(base, "<vNF>", "<") + "</vNF>";
    const QByteArray total = "<total>" + Entre(base, "<total>", "</total>") + "</total>";
    const QByteArray abreNFe = "<NFe xmlns=\"" + QByteArray(kNsNFe) + "\">";
    const int linhaDaNota = LinhaDe(base, "<NFe");
    const int linhaDoProtocolo = LinhaDe(base, "<protNFe");

    std::vector<Caso> casos;
    casos.push_back(
        {"the key's letters in an attribute of the wrapper",
         Trocar(base, "<nfeProc versao=\"4.00\"", "<nfeProc x=\"infNFe Id='NFe" + outraChave + "'\" versao=\"4.00\""),
         Le(b)});
    // The Id of the document element is not the note's key, which stands on infNFe. A reader that
    // searched for any Id would find the protocol fitting; it has to be refused on the protocol's
    // line.
    casos.push_back({"an Id on NFe and the protocol of that other key",
                     Trocar(Trocar(base, abreNFe, "<NFe Id=\"NFe" + outraChave + "\" xmlns=\"" + kNsNFe + "\">"), prot,
                            ProtNFe(nfe, outraChave)),
                     Recusa(linhaDoProtocolo)});
    casos.push_back({"the protocol of another key before the note",
                     Trocar(Trocar(base, "\n" + prot, ""), abreNFe, ProtNFe(nfe, outraChave) + "\n" + abreNFe),
                     Recusa(linhaDaNota)});
    // The same move with the note's own protocol reads as the base: the pairing goes by the key
    // and not by the order inside the wrapper.
    casos.push_back({"the note's protocol before the note",
                     Trocar(Trocar(base, "\n" + prot, ""), abreNFe, prot + "\n" + abreNFe), Le(b)});
    // Both protocols name the right key, so the second is refused for being a second one, on the
    // line after the first.
    casos.push_back({"two protocols of the note's key, authorised and then cancelled",
                     Trocar(base, prot, prot + "\n" + cancelado), Recusa(linhaDoProtocolo + 1)});
    {
        const QByteArray infProt = "<infProt>" + Entre(prot, "<infProt>", "</infProt>") + "</infProt>";
        casos.push_back(
            {"two infProt, denied and then authorised",
             Trocar(base, infProt,
                    QByteArray(infProt).replace("<cStat>100</cStat>", "<cStat>302</cStat>") + "\n" + infProt),
             Recusa(linhaDoProtocolo + 1)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<emit>", "");
        casos.push_back(
            {"a signature inside emit holding an issuer",
             Trocar(texto, "<emit>",
                    "<emit>" + hostis::Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>")),
             Recusa(linha)});
        // The false issuer comes first and keeps the new line, and the real one moves to the next.
        // The expected line is that of the second emit, where the repetition is noticed.
        casos.push_back({"two emit", Trocar(texto, "<emit>", "<emit><CNPJ>00000000000000</CNPJ></emit>\n<emit>"),
                         Recusa(linha + 1)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<vNF>", "");
        casos.push_back({"a signature inside ICMSTot holding a total",
                         Trocar(texto, "<vNF>", hostis::Assinatura("<vNF>99999.99</vNF>") + "<vNF>"), Recusa(linha)});
        // Tried before and after the real vNF, because a reader that ignored case could keep
        // either the first or the last of the two.
        casos.push_back({"<VNF> before vNF", Trocar(texto, "<vNF>", "<VNF>99999.99</VNF><vNF>"), Recusa(linha)});
        casos.push_back({"<VNF> after vNF", Trocar(texto, vNF, vNF + "<VNF>99999.99</VNF>"), Recusa(linha)});
        casos.push_back({"two vNF", Trocar(texto, vNF, vNF + "\n<vNF>99999.99</vNF>"), Recusa(linha + 1)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<xProd>", "");
        casos.push_back(
            {"<XPROD> before an item's xProd", Trocar(texto, "<xProd>", "<XPROD>FALSO</XPROD><xProd>"), Recusa(linha)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<imposto>", "");
        casos.push_back({"a total group inside an item",
                         Trocar(texto, "<imposto>", "<total><ICMSTot><vNF>99999.99</vNF></ICMSTot></total><imposto>"),
                         LeOuRecusa(b, linha)});
    }
    // An element that is absent has no place of its own, so the refusal names the line of the note
    // that lacks it.
    casos.push_back({"a note without total", Trocar(base, total, ""), Recusa(linhaDaNota)});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<det ", "");
        casos.push_back({"a note whose items are all <Det>",
                         QByteArray(texto).replace("<det ", "<Det ").replace("</det>", "</Det>"), Recusa(linha)});
        // The search starts behind the first </det> and so finds the second item. "<Det" and
        // "</Det>" are as long as the texts they replace, so the position of </det> looked up in
        // the unaltered text still fits after the first replacement.
        const qsizetype segundo = texto.indexOf("<det ", texto.indexOf("</det>"));
        casos.push_back(
            {"a <Det> among the items",
             QByteArray(texto).replace(segundo, 4, "<Det").replace(texto.indexOf("</det>", segundo), 6, "</Det>"),
             Recusa(int(texto.first(segundo).count('\n')) + 1)});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<modFrete>", "");
        // Entre stops before the closing tag, so the tag and its value are replaced together and
        // </modFrete> stays in place.
        casos.push_back({"a mode of freight not in its table",
                         Trocar(texto, "<modFrete>" + Entre(base, "<modFrete>", "<"), "<modFrete>7"), Recusa(linha)});
    }
    casos.push_back({"a signature under the ds: prefix", hostis::AssinaturaPrefixada(base), Le(b)});
    Julgar(casos, DeNFe());

    // The note's own signature is read and known, wherever a signed protocol stands and under the ds: prefix.
    const QByteArray protocoloAssinado =
        QByteArray(prot).replace("</protNFe>", hostis::Assinatura("<SignedInfo><Reference URI=\"#PROT\"/></SignedInfo>"
                                                                  "<SignatureValue>PROT</SignatureValue>") +
                                                   "</protNFe>");
    for (const QByteArray& texto : {Trocar(Trocar(base, "\n" + prot, ""), abreNFe, protocoloAssinado + "\n" + abreNFe),
                                    hostis::AssinaturaPrefixada(base)}) {
        // The list is emptied so that entry 0 is the note of this text and not one from an earlier
        // load.
        nfes.NotasFiscais.Clear();
        ASSERT_TRUE(nfes.NotasFiscais.LoadFromString(texto));
        // The reference of the note's signature is "#" and its key. With the signed protocol
        // standing first, a reader that took the first signature of the file would report #PROT
        // here.
        EXPECT_EQ(nfes.NotasFiscais[0].NFe.signature.URI, "#" + b[0].chave);
        EXPECT_NE(nfes.NotasFiscais[0].NFe.signature.SignatureValue, "PROT");
        EXPECT_TRUE(nfes.NotasFiscais[0].Assinada());
    }

    // What the imports name for what it is, rather than as an incomplete note.
    const QByteArray evento = "<?xml version=\"1.0\"?>\n<procEventoNFe versao=\"1.00\" xmlns=\"" + QByteArray(kNsNFe) +
                              "\"><evento versao=\"1.00\"><infEvento Id=\"ID110111" + chave +
                              "01\"><tpEvento>110111</tpEvento>"
                              "</infEvento></evento></procEventoNFe>\n";
    const QByteArray resumo = "<resNFe versao=\"1.01\" xmlns=\"" + QByteArray(kNsNFe) + "\"><chNFe>" + chave +
                              "</chNFe><vNF>10.00</vNF></resNFe>";
    const QByteArray eventoDeCTe = EventoProcessado();
    // Only the import is set, so Julgar skips the list and the file. The verdicts are built from
    // .julgar alone, which leaves xmllint unasked.
    const Entradas importacao{.importacao = DeNFe().importacao};
    Julgar({{"an event of the note", evento, {RecusaDizendo("é um evento de NF-e, não uma NF-e").julgar}},
            {"a summary of the distribution", resumo, {RecusaDizendo("é um resumo de NF-e").julgar}},
            {"an event of a CT-e", eventoDeCTe, {RecusaDizendo("é um evento de CT-e, não uma NF-e").julgar}}},
           importacao);
    Julgar({{"an event of a CT-e", eventoDeCTe, {RecusaDizendo("é um evento de CT-e, não um CT-e").julgar}}},
           {.importacao = DeCTe().importacao});
}

TEST_F(DocumentosDeFora, ACTeIsReadAtEachPlaceOfItsLayoutOrRefusedThere)
{
    const QByteArray base = CTeProc();
    const Resultado lido = Tentar([&] { return LerCTes(base, false); });
    ASSERT_FALSE(lido.recusado) << lido.recusa.toStdString();
    const std::vector<Lido> b = lido.lidos;
    const QByteArray outraChave = ChaveDoCTe(124);
    const QByteArray abreCTe = "<CTe xmlns=\"" + QByteArray(kNsCTe) + "\">";
    const QByteArray protCTe = "<protCTe" + Entre(base, "<protCTe", "</protCTe>") + "</protCTe>";
    const QByteArray vPrest = "<vPrest>" + Entre(base, "<vPrest>", "</vPrest>") + "</vPrest>";
    const int linhaDoCTe = LinhaDe(base, "<CTe");
    const int linhaDoProtocolo = LinhaDe(base, "<protCTe");
    // Starts behind the name of the opening tag and stops before the closing one, so the cases
    // below put both back around it. The break in the mark depends on the lines that CTeProc
    // makes.
    const QByteArray outroProtocolo = Entre(CTeProc(123, outraChave), "\n<protCTe", "</protCTe>");

    std::vector<Caso> casos;
    casos.push_back({"an Id on CTe and the protocol of that other key",
                     Trocar(Trocar(base, abreCTe, "<CTe Id=\"CTe" + outraChave + "\" xmlns=\"" + kNsCTe + "\">"),
                            protCTe, "<protCTe" + outroProtocolo + "</protCTe>"),
                     Recusa(linhaDoProtocolo)});
    casos.push_back(
        {"the protocol of another key before the CT-e",
         Trocar(Trocar(base, "\n" + protCTe, ""), abreCTe, "<protCTe" + outroProtocolo + "</protCTe>\n" + abreCTe),
         Recusa(linhaDoCTe)});
    // The two are identical, and still the second is refused: a repeated protocol is an error even
    // when the copies agree.
    casos.push_back({"two protocols of the CT-e's key", Trocar(base, protCTe, protCTe + "\n" + protCTe),
                     Recusa(linhaDoProtocolo + 1)});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<vPrest>", "");
        casos.push_back(
            {"two vPrest",
             Trocar(texto, vPrest, vPrest + "\n<vPrest><vTPrest>99999.99</vTPrest><vRec>99999.99</vRec></vPrest>"),
             Recusa(linha + 1)});
        casos.push_back({"a signature inside vPrest holding a total",
                         Trocar(texto, "<vPrest>",
                                "<vPrest>" + hostis::Assinatura("<vTPrest>99999.99</vTPrest><vRec>99999.99</vRec>")),
                         Recusa(linha)});
    }
    casos.push_back({"a CT-e without vPrest", Trocar(base, vPrest, ""), Recusa(linhaDoCTe)});
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<vTPrest>", "");
        casos.push_back({"<VTPREST> before vTPrest", Trocar(texto, "<vTPrest>", "<VTPREST>99999.99</VTPREST><vTPrest>"),
                         Recusa(linha)});
        // The break was put before vTPrest, so the group's own tag is still on the line before it.
        // The line is looked up in the text before the change of case, which moves nothing.
        casos.push_back({"<VPrest> for vPrest",
                         QByteArray(texto).replace("<vPrest>", "<VPrest>").replace("</vPrest>", "</VPrest>"),
                         Recusa(LinhaDe(texto, "<vPrest>"))});
    }
    {
        const auto [texto, linha] = NumaLinhaNova(base, "<emit>", "");
        casos.push_back(
            {"two emit",
             Trocar(texto, "<emit>", "<emit><CNPJ>00000000000000</CNPJ><xNome>OUTRO</xNome></emit>\n<emit>"),
             Recusa(linha + 1)});
    }
    Julgar(casos, DeCTe());
}

/// The text with its signed element ("infCte", "infNFe") marked as of another layout.
QByteArray NaVersao(const QByteArray& texto, const QByteArray& versao)
{
    QByteArray mudado = texto;
    // Matches the signed element up to its versao and keeps that part, so only the number changes:
    // <infCte versao="3.00" becomes <infCte versao="3.01". The versao of the wrapper stays, and so
    // does that of the transport mode.
    static const QRegularExpression assinado(R"((<inf(?:Cte|NFe)\b[^>]*\bversao=")[0-9.]+")");
    const QRegularExpressionMatch achado = assinado.match(QString::fromUtf8(texto));
    EXPECT_TRUE(achado.hasMatch());
    return mudado.replace(achado.captured(0).toUtf8(), achado.captured(1).toUtf8() + versao + '"');
}

/// The text without the first element `nome`.
QByteArray Sem(const QByteArray& texto, const QByteArray& nome)
{
    // Expects the element without attributes. In "x<a>1</a>y" the element starts at 1 and its
    // closing tag ends at 9, so 8 characters go and "xy" remains. An element that is not found
    // fails the test and leaves the text unchanged.
    const qsizetype inicio = texto.indexOf("<" + nome + ">");
    const QByteArray fim = "</" + nome + ">";
    EXPECT_GE(inicio, 0) << nome.toStdString();
    QByteArray mudado = texto;
    return inicio < 0 ? mudado : mudado.remove(inicio, texto.indexOf(fim, inicio) + fim.size() - inicio);
}

/// Refused at the line of the element that names the layout, saying which layout it is.
Juizo RecusaNaVersao(int linha, const QString& versao)
{
    return {[=](const Resultado& r) {
                // Runs the verdict of Recusa first, for the place and the language, and then looks
                // for the version in the same message.
                Recusa(linha).julgar(r);
                EXPECT_TRUE(r.recusa.contains("versão " + versao)) << r.recusa.toStdString();
            },
            true};
}

/// Where the end of the first `marca` lies in the text, as an editor shows it: its line, and the column of its last
/// character, each letter counted once.
std::pair<int, int> FimDe(const QByteArray& texto, const QByteArray& marca)
{
    const qsizetype onde = texto.indexOf(marca);
    EXPECT_GE(onde, 0) << marca.toStdString();
    const QByteArray antes = texto.first(std::max<qsizetype>(onde, 0) + marca.size());
    const QString linha = QString::fromUtf8(antes.sliced(antes.lastIndexOf('\n') + 1));
    return {int(antes.count('\n')) + 1, int(linha.size())};
}

/// Refused by the schema, in Portuguese, at the line and column where the parser stood when the schema complained
/// (the end of an element's start tag, or just after its end tag), naming the element.
Juizo RecusaDoSchema(std::pair<int, int> lugar, const QString& elemento)
{
    return {[=](const Resultado& r) {
        ASSERT_TRUE(r.recusado) << "read " << testing::PrintToString(r.lidos);
        EXPECT_TRUE(r.recusa.contains(QString("Schema publicado"))) << r.recusa.toStdString();
        // The place is compared as a whole, with the exact column. `elemento` may carry more than
        // a name, as in "nfeProc, atributo lugar".
        const QString place =
            QString("Linha %1, coluna %2, elemento %3").arg(lugar.first).arg(lugar.second).arg(elemento);
        EXPECT_TRUE(r.recusa.contains(place)) << "expected " << place.toStdString() << ": " << r.recusa.toStdString();
    }};
}

/// At the start tag: where it ends. At the content: just after the end tag, where the element is judged.
std::pair<int, int> Depois(std::pair<int, int> lugar)
{
    return {lugar.first, lugar.second + 1};
}

/// Where the installation has the published schemas, every way in of a document from outside holds it to them before
/// anything is read or kept: what the readers would pass over (another case, a second element, a code out of its
/// table, an attribute the layout lacks) is refused in Portuguese at the file's own line and column, in any document of
/// a file of several, whatever declaration the file has, and when the document inherits its namespace; the list is
/// left without the text's entries. A valid document reads as it does without the schemas; one of a layout that the
/// folder has no schema of, or whose transport mode its own schema refuses, is refused at its place.
TEST_F(DocumentosDeFora, EveryWayInHoldsEachDocumentToThePublishedSchemas)
{
    const QString schemasDaNFe = DadoCompartilhado("schemas/nfe");
    const QString schemasDoCTe = DadoCompartilhado("schemas/cte");
    if (schemasDaNFe.isEmpty() || schemasDoCTe.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray nota = NFeProc(NFeAssinada());
    const QByteArray cte = CTeProc();
    // These readings come before the schema paths are set below. They are the expected values, so
    // a valid document has to read the same with the schemas as it did without them.
    const std::vector<Lido> daNota = Tentar([&] { return LerNFes(nota, false); }).lidos;
    const std::vector<Lido> doCTe = Tentar([&] { return LerCTes(cte, false); }).lidos;
    const QByteArray cte400 = CTeEscritoAMao();
    const std::vector<Lido> doCTe400 = Tentar([&] { return LerCTes(cte400, false); }).lidos;
    ASSERT_EQ(daNota.size() + doCTe.size() + doCTe400.size(), 3U);
    nfes.Configuracoes.Arquivos.PathSchemas = schemasDaNFe;
    ctes.Configuracoes.Arquivos.PathSchemas = schemasDoCTe;

    // Wraps a family's ways in and adds a check: after a refusal the list has to be empty. The
    // error is thrown again, so that Tentar still sees it. The import gets the schema folder as an
    // argument, while the list takes it from the component's settings.
    const auto comSchemas = [&](auto& lista, auto ler, auto importar, auto lido) {
        // A refusal adds no entry of the text.
        const auto daLista = [&, ler](bool deArquivo) {
            return [&, ler, deArquivo](const QByteArray& xml) {
                try {
                    return ler(xml, deArquivo);
                } catch (const Erro&) {
                    EXPECT_TRUE(lista.empty());
                    throw;
                }
            };
        };
        return Entradas{
            .lista = daLista(false), .arquivo = daLista(true), .importacao = [=, this](const QByteArray& xml) {
                std::vector<Lido> lidos;
                for (const auto& documento : importar(pasta.Gravar("importado.xml", xml)))
                    lidos.push_back(lido(documento));
                return lidos;
            }};
    };
    const Entradas deNFe = comSchemas(
        nfes.NotasFiscais, [this](const QByteArray& xml, bool deArquivo) { return LerNFes(xml, deArquivo); },
        [&](const QString& caminho) { return LerNotasDoFornecedorComSchemas(caminho, schemasDaNFe); }, &DaNota);
    const Entradas deCTe = comSchemas(
        ctes.Conhecimentos, [this](const QByteArray& xml, bool deArquivo) { return LerCTes(xml, deArquivo); },
        [&](const QString& caminho) { return LerConhecimentosDoTransportadorComSchemas(caminho, schemasDoCTe); },
        &DoConhecimento);

    std::vector<Caso> notas;
    notas.push_back({"a valid note", nota, Le(daNota)});
    {
        const QByteArray texto = NumaLinhaNova(nota, "<vNF>", "<VNF>99999.99</VNF>").first;
        notas.push_back({"<VNF> before vNF", texto, RecusaDoSchema(FimDe(texto, "<VNF>"), "VNF")});
    }
    {
        const QByteArray texto = Trocar(nota, "<tpNF>1</tpNF>", "<tpNF>7</tpNF>");
        // A wrong value is noticed when the element closes, so the place is one column past
        // </tpNF>. A wrong element, as in the case above, is noticed at the end of its start tag.
        notas.push_back(
            {"a kind of note out of its table", texto, RecusaDoSchema(Depois(FimDe(texto, "</tpNF>")), "tpNF")});
    }
    {
        const QByteArray texto = Trocar(nota, "<xProd>", "<xProd>" + QByteArray(120, 'A'));
        notas.push_back({"a product's name longer than its layout allows", texto,
                         RecusaDoSchema(Depois(FimDe(texto, "</xProd>")), "xProd")});
    }
    {
        const QByteArray segunda = Trocar(NFeProc(NFeAssinada(2)), "<xProd>", "<XPROD>FALSO</XPROD><xProd>");
        // The second note keeps its own XML declaration, and the place is looked up in the joined
        // text, so the refusal has to count lines from the start of the file.
        const QByteArray texto = nota + segunda;
        notas.push_back(
            {"<XPROD> in the second note of a file", texto, Varios(RecusaDoSchema(FimDe(texto, "<XPROD>"), "XPROD"))});
    }
    {
        // Declared in windows-1252, with the note on the declaration's line: the file's columns are its letters.
        const QByteArray linhaUnica =
            Trocar(nota, "?>\n<nfeProc versao=\"4.00\"", "?><nfeProc versao=\"4.00\" lugar=\"Ç\"");
        // The letter "Ç" has the same single byte in ISO-8859-1 and windows-1252, so recoding to
        // the first and then changing the name in the declaration gives a true windows-1252 file.
        const QByteArray texto = Trocar(QString::fromUtf8(linhaUnica).toLatin1(), "UTF-8", "windows-1252");
        const QByteArray inicio = "lugar=\"Ç\" xmlns=\"" + QByteArray(kNsNFe) + "\">";
        notas.push_back(
            {"an attribute that nfeProc lacks, in windows-1252 on the declaration's line", texto,
             RecusaDoSchema(FimDe(QString::fromLatin1(texto).toUtf8(), inicio), "nfeProc, atributo lugar")});
    }
    {
        // The note is given the namespace that it inherits, which the file does not have on its tag.
        const QByteArray herdado =
            Trocar(Trocar(nota, "<nfeProc versao=\"4.00\" xmlns=\"" + QByteArray(kNsNFe) + "\">",
                          "<lote xmlns=\"" + QByteArray(kNsNFe) + "\"><nfeProc versao=\"4.00\" lugar=\"x\">"),
                   "</nfeProc>", "</nfeProc></lote>");
        notas.push_back({"an attribute that nfeProc lacks, in a note that inherits its namespace", herdado,
                         RecusaDoSchema(FimDe(herdado, "lugar=\"x\">"), "nfeProc, atributo lugar")});
    }
    Julgar(notas, deNFe);

    std::vector<Caso> ctes;
    ctes.push_back({"a valid CT-e", cte, Le(doCTe)});
    {
        const QByteArray vPrest = "<vPrest>" + Entre(cte, "<vPrest>", "</vPrest>") + "</vPrest>";
        // The copy goes to the new line and the real group follows it on the same line. The mark
        // is the copy plus the next opening tag, so it ends at the start tag of the second vPrest,
        // where the schema complains.
        const QByteArray texto = NumaLinhaNova(cte, "<vPrest>", vPrest).first;
        ctes.push_back({"two vPrest", texto, RecusaDoSchema(FimDe(texto, vPrest + "<vPrest>"), "vPrest")});
    }
    // A layout that the folder has no schema of would pass with nothing judged.
    const QByteArray de301 = NaVersao(cte, "3.01");
    // The unknown layout is refused on the line of infCte. The three cases after it carry a second
    // defect and expect the same refusal, so the layout has to be judged before the content.
    ctes.push_back({"a CT-e of layout 3.01", de301, RecusaNaVersao(3, "3.01")});
    ctes.push_back({"a CT-e of layout 3.01 without imp", Sem(de301, "imp"), RecusaNaVersao(3, "3.01")});
    ctes.push_back({"a CT-e of layout 3.01 without CFOP", Sem(de301, "CFOP"), RecusaNaVersao(3, "3.01")});
    {
        const QByteArray vTPrest = "<vTPrest>" + Entre(de301, "<vTPrest>", "</vTPrest>");
        ctes.push_back({"a CT-e of layout 3.01 with vTPrest of three decimals", Trocar(de301, vTPrest, vTPrest + "1"),
                        RecusaNaVersao(3, "3.01")});
    }
    // Each transport mode is held to its own schema, which the document's leaves open.
    {
        const QByteArray texto = Sem(cte, "RNTRC");
        // The schema misses RNTRC when it meets the element that follows, so the place is the
        // start tag of occ.
        ctes.push_back({"a road CT-e without its RNTRC", texto, RecusaDoSchema(FimDe(texto, "<occ>"), "occ")});
    }
    {
        const QByteArray texto = Trocar(cte, "<RNTRC>", "<RNTRC>X");
        ctes.push_back({"a road CT-e with an RNTRC out of its pattern", texto,
                        RecusaDoSchema(Depois(FimDe(texto, "</RNTRC>")), "RNTRC")});
    }
    {
        const QByteArray texto = Trocar(cte, "<xNome>", "<xNome>" + QByteArray(60, 'A'));
        ctes.push_back(
            {"a name longer than its layout allows", texto, RecusaDoSchema(Depois(FimDe(texto, "</xNome>")), "xNome")});
    }
    ctes.push_back({"a transport mode of layout 3.01", Trocar(cte, "versaoModal=\"3.00\"", "versaoModal=\"3.01\""),
                    RecusaNaVersao(3, "3.01")});
    ctes.push_back({"a transport mode that the schemas do not have",
                    Trocar(Trocar(cte, "<rodo>", "<rodoviario>"), "</rodo>", "</rodoviario>"),
                    RecusaDizendo("o elemento <rodoviario> não é nenhum dos que <infModal> pode ter")});
    // This name hides the fixture's CT-e component from the declaration above on. deCTe was made
    // before it and still works on the component.
    Julgar(ctes, deCTe);

    // The list keeps a CT-e that is not signed yet for the schemas to judge when it is signed and sent.
    Julgar({{"a CT-e of layout 4.00, which the folder's schemas do not describe", cte400, RecusaNaVersao(3, "4.00")}},
           {.importacao = deCTe.importacao});
    Julgar({{"an unsigned CT-e of layout 4.00 in the list", cte400, Le(doCTe400)}},
           {.lista = deCTe.lista, .arquivo = deCTe.arquivo});
}

/// Without the schemas, a layout that the readers were not written for is refused all the same, at its element: it
/// would be read as the nearest layout and stored.
TEST_F(DocumentosDeFora, WithoutTheSchemasALayoutThatTheReadersDoNotKnowIsRefused)
{
    // This test leaves the schema paths untouched, so the refusals here have to come from the
    // readers themselves.
    const QByteArray cte = CTeProc();
    const QByteArray nota = NFeProc(NFeAssinada());
    const std::vector<Lido> doCTe = Tentar([&] { return LerCTes(cte, false); }).lidos;
    const std::vector<Lido> daNota = Tentar([&] { return LerNFes(nota, false); }).lidos;
    ASSERT_EQ(doCTe.size() + daNota.size(), 2U);
    const QByteArray naoAssinado = CTeEscritoAMao();
    Julgar({{"a CT-e of layout 3.00", cte, Le(doCTe)},
            {"a CT-e of layout 3.01", NaVersao(cte, "3.01"), RecusaNaVersao(3, "3.01")},
            {"an unsigned CT-e of layout 4.01", NaVersao(naoAssinado, "4.01"),
             RecusaNaVersao(LinhaDe(naoAssinado, "<infCte"), "4.01")},
            {"a CT-e of layout 3.01 without imp", Sem(NaVersao(cte, "3.01"), "imp"), RecusaNaVersao(3, "3.01")}},
           DeCTe());
    Julgar({{"an NF-e of layout 4.00", nota, Le(daNota)},
            {"an NF-e of layout 4.01", NaVersao(nota, "4.01"), RecusaNaVersao(3, "4.01")}},
           DeNFe());
}

/// A document is read only inside its own family's wrapper: a CT-e OS in cteProc would be stored as a purchase of
/// model 67 with the protocol that cteProc gives it. The wrapper is refused at its place, naming what it holds.
TEST_F(DocumentosDeFora, EachDocumentIsReadOnlyInsideItsOwnFamilysWrapper)
{
    const QByteArray cte = CTeProc();
    const QByteArray nfe = NFeAssinada();
    ASSERT_EQ(LinhaDe(cte, "<cteProc"), 2);
    // Changes the element, its closing tag and the model number and leaves the wrapper alone, so
    // the wrapper's name contradicts a content that is otherwise consistent.
    const QByteArray os =
        Trocar(Trocar(Trocar(cte, "<CTe xmlns", "<CTeOS xmlns"), "</CTe>", "</CTeOS>"), "<mod>57<", "<mod>67<");
    const QByteArray emOS = Trocar(Trocar(cte, "<cteProc", "<cteOSProc"), "</cteProc>", "</cteOSProc>");
    const QByteArray comNota = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cteProc versao=\"3.00\" xmlns=\"" +
                               QByteArray(kNsCTe) + "\">\n" + nfe + "\n" + ProtNFe(nfe) + "\n</cteProc>\n";
    const QByteArray nfceAssinada = [&] {
        // An NFC-e is signed with its QR code, whose address the service table gives.
        nfes.Configuracoes.WebServices.Params = "[NFCe_SP_H]\nURL-QRCode=https://sefaz.example/qrcode\n"
                                                "URL-ConsultaNFCe=https://sefaz.example/consulta\n";
        nfe::NotaFiscal nfce(nfes);
        nfce.NFe = NFCeDeExemplo();
        // The totals have to be worked out before the payment, which copies vNF from them, and
        // both have to be in place before the note is signed.
        Totalizar(nfce.NFe);
        nfce.NFe.pag = {{.tPag = nfe::fpDinheiro, .vPag = nfce.NFe.Total.ICMSTot.vNF}};
        nfce.Assinar();
        return nfe::ElementoNFe(nfce.XMLAssinado());
    }();
    const QByteArray comNFCe =
        Trocar(Trocar(Trocar(comNota, nfe, nfceAssinada), "<cteProc", "<cteOSProc"), "</cteProc>", "</cteOSProc>");
    const auto naPrimeira = [](const QString& trecho) {
        return Juizo{[trecho](const Resultado& r) {
                         Recusa(2).julgar(r);
                         EXPECT_TRUE(r.recusa.contains(trecho)) << r.recusa.toStdString();
                     },
                     true};
    };
    Julgar(
        {{"a CT-e OS inside cteProc", os, naPrimeira("<cteProc> envolve um CT-e, e tem dentro um CT-e OS (<CTeOS>")},
         {"a CT-e inside cteOSProc", emOS, naPrimeira("<cteOSProc> envolve um CT-e OS, e tem dentro um CT-e (<CTe>")}},
        DeCTe());
    Julgar({{"an NF-e inside cteProc", comNota, naPrimeira("<cteProc> envolve um CT-e, e tem dentro uma NF-e (<NFe>")},
            {"an NFC-e inside cteOSProc", comNFCe,
             naPrimeira("<cteOSProc> envolve um CT-e OS, e tem dentro uma NF-e (<NFe>")}},
           DeNFe());
    EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), 0);
}

/// Where the installation has the schemas, an event read is held to its own and its detail, which that schema leaves
/// open, to the detail's; an event refused adds nothing to the list.
TEST_F(DocumentosDeFora, ACTeEventAndItsDetailAreHeldToTheirOwnSchemas)
{
    const QString schemas = DadoCompartilhado("schemas/cte");
    if (schemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    ctes.Configuracoes.Arquivos.PathSchemas = schemas;
    const auto ler = [this](const QByteArray& xml) {
        cte::TEventoCTe& eventos = ctes.EventoCTe;
        // The list belongs to the component, so that the schema path set above applies, and it
        // lives on between the cases. Without the clear, the check after a refusal would find the
        // events of the case before.
        eventos.Evento.clear();
        try {
            eventos.LerXMLFromString(xml);
        } catch (const Erro&) {
            EXPECT_TRUE(eventos.Evento.empty());
            throw;
        }
        std::vector<Lido> lidos;
        for (const cte::TEventoDoLote& evento : eventos.Evento)
            lidos.push_back(DoEvento(evento));
        return lidos;
    };
    const QByteArray base = EventoProcessado();
    const std::vector<Lido> b = Tentar([&] { return ler(base); }).lidos;
    ASSERT_EQ(b.size(), 1U);
    // Removes the first nProt, which is the one inside the event's detail; the answer's comes
    // later and stays. The schema then complains at xJust, the next element in the detail.
    const QByteArray semProtocolo = Sem(base, "nProt");
    Julgar({{"a valid cancellation", base, Le(b)},
            {"a cancellation without the protocol that it cancels", semProtocolo,
             RecusaDoSchema(FimDe(semProtocolo, "<xJust>"), "xJust")},
            {"a detail of layout 3.01", Trocar(base, "versaoEvento=\"3.00\"", "versaoEvento=\"3.01\""),
             RecusaNaVersao(LinhaDe(base, "versaoEvento"), "3.01")}},
           {.lista = ler});
}

/// A CT-e event of a type that is not built here is refused at its type, not read as a correction letter.
TEST_F(DocumentosDeFora, ACTeEventOfATypeNotBuiltIsRefusedAtItsType)
{
    const QByteArray base = EventoProcessado();
    // Changes the type in the event and in the answer, so that the two agree and the refusal is
    // due to the type itself.
    const QByteArray texto = QByteArray(base).replace("<tpEvento>110111</tpEvento>", "<tpEvento>110180</tpEvento>");
    cte::TEventoCTe eventos;
    const QString recusa = MensagemLancada([&] { eventos.LerXMLFromString(texto); });
    EXPECT_TRUE(recusa.contains(
        QRegularExpression(QString(R"(\blinha %1\b.*\bcoluna \d+.*110180)").arg(LinhaDe(texto, "<eventoCTe")))))
        << recusa.toStdString();
}

/// A signed CT-e whose signature is under the ds: prefix is known as signed: the list keeps the text as it came.
TEST_F(DocumentosDeFora, TheCTeListKeepsACTeSignedUnderThePrefixOfTheSignature)
{
    const QByteArray xml = hostis::AssinaturaPrefixada(CTeProc());
    const QByteArray assinatura = "<ds:Signature" + Entre(xml, "<ds:Signature", "</ds:Signature>") + "</ds:Signature>";
    ASSERT_TRUE(XmllintAceita(xml, DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd")) ||
                DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd").isEmpty());
    ASSERT_TRUE(ctes.Conhecimentos.LoadFromString(xml));
    ASSERT_EQ(ctes.Conhecimentos.size(), 1U);
    EXPECT_TRUE(ctes.Conhecimentos[0].Assinada());
    // The signature has to be in the kept text byte for byte, with its prefix. Writing it anew in
    // another form would no longer be the text that was signed.
    const QByteArray elemento = ctes.Conhecimentos[0].XMLOriginal();
    EXPECT_TRUE(elemento.contains(assinatura)) << elemento.right(400).toStdString();
}

/// What the import stores of a note whose protocol and recipient are under a prefix, and whose nature of operation
/// holds an issuer in CDATA: the supplier is the note's, and the note is authorised.
TEST_F(DocumentosDeFora, ThePurchaseImportStoresWhatThePrefixedAndCDATAGroupsSay)
{
    const QByteArray nfe = NFeAssinada();
    const QByteArray prot = ProtNFe(nfe);
    QByteArray xml = NFeProc(nfe);
    // Declares the prefix on the wrapper, so that the protocol prefixed in the next step is bound
    // to the NF-e's namespace.
    xml = Trocar(xml, "xmlns=\"" + QByteArray(kNsNFe) + "\">\n<NFe",
                 "xmlns=\"" + QByteArray(kNsNFe) + "\" xmlns:nfe=\"" + kNsNFe + "\">\n<NFe");
    xml =
        Trocar(xml, prot, QByteArray(prot).replace("<protNFe", "<nfe:protNFe").replace("</protNFe>", "</nfe:protNFe>"));
    xml = Trocar(xml, "<natOp>" + Entre(xml, "<natOp>", "<") + "</natOp>",
                 "<natOp><![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]></natOp>");
    const int fornecedor = db.Insert("contato", {{"NOME", "FORNECEDOR"}, {"CNPJ_CPF", kCnpjDoEmitente}});
    const std::vector<nfe::TNFe> notas = LerNotasDoFornecedor(pasta.Gravar("fornecedor.xml", xml));
    ASSERT_EQ(notas.size(), 1U);
    // The supplier is looked up by the CNPJ that was read. The zeros quoted in natOp would match
    // no contact inserted here, so a misread issuer shows up as another id.
    EXPECT_EQ(ContatoDoDocumento(db, notas[0].Emit.CNPJCPF), fornecedor);
    // The vector needs one entry for each item of the note, here all 0.
    ImportaNota(compras, notas[0], fornecedor, std::vector<int>(notas[0].Det.size(), 0));
    const Row compra = db.SelectRow("select * from compras");
    EXPECT_EQ(compra["IDFORNECEDOR"].Int(), fornecedor);
    EXPECT_EQ(compra["STATUS_NFE"].Text(), "100");
}

/// The same for a carrier's CT-e whose protocol is under a prefix of its namespace.
TEST_F(DocumentosDeFora, TheCTeImportStoresAPrefixedProtocol)
{
    QByteArray xml = CTeProc();
    const QByteArray protCTe = "<protCTe" + Entre(xml, "<protCTe", "</protCTe>") + "</protCTe>";
    xml = Trocar(Trocar(xml, "<cteProc ", "<cteProc xmlns:c=\"" + QByteArray(kNsCTe) + "\" "), protCTe,
                 QByteArray(protCTe).replace("<protCTe", "<c:protCTe").replace("</protCTe>", "</c:protCTe>"));
    const int fornecedor = db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", kCnpjDaTransportadora}});
    const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", xml));
    ASSERT_EQ(lidos.size(), 1U);
    ImportaConhecimento(compras, lidos[0], fornecedor);
    EXPECT_EQ(db.SelectRow("select * from compras")["STATUS_NFE"].Text(), "100");
}

/// A protocol that names another key authorises nothing of this document: the purchase is not stored as authorised.
TEST_F(DocumentosDeFora, TheImportsStoreNoAuthorisationFromAnotherKeysProtocol)
{
    const QByteArray nfe = NFeAssinada();
    const QByteArray nota =
        Trocar(NFeProc(nfe), ProtNFe(nfe), ProtNFe(nfe, "35240311222333000181550010000009991000009990"));
    const int fornecedor = db.Insert("contato", {{"NOME", "FORNECEDOR"}, {"CNPJ_CPF", kCnpjDoEmitente}});
    const auto importar = [&] {
        for (const nfe::TNFe& lida : LerNotasDoFornecedor(pasta.Gravar("fornecedor.xml", nota)))
            ImportaNota(compras, lida, fornecedor, std::vector<int>(lida.Det.size(), 0));
    };
    const auto autorizadas = [&] { return db.Scalar("select count(*) from compras where status_nfe = '100'").Int(); };
    // The import returns nothing, so the comma gives Tentar the empty list that it expects. The
    // outcome is dropped on purpose: a refusal and a purchase stored without authorisation are
    // both right, and the count below decides.
    Tentar([&] { return importar(), std::vector<Lido>(); });
    EXPECT_EQ(autorizadas(), 0);

    const int transportadora = db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", kCnpjDaTransportadora}});
    const QByteArray cte = CTeProc(123, ChaveDoCTe(124));
    Tentar([&] {
        for (const cte::TCTe& lido : LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", cte)))
            ImportaConhecimento(compras, lido, transportadora);
        return std::vector<Lido>();
    });
    // Counts over both imports, so a purchase of either family that was stored as authorised would
    // fail here.
    EXPECT_EQ(autorizadas(), 0);
}

} // namespace
} // namespace velvora
