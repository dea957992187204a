// Every document that comes in passes one gate. Each case of the table, built from a signed document that the
// published schema accepts, is read right, or refused saying why at the file's own line and column, alike through
// the family's list, an entry of the list and the purchase import.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/escritor.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/escritor.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/falhas/falhas.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfe/notas.h"

#include <QRegularExpression>

#include <functional>

namespace velvora {
namespace {

using test::Contem;

// The two namespaces differ only in their last segment, so the table can turn one family into the
// other by swapping these strings, and its pattern for "xmlns" matches either of them with \w+.
constexpr const char* kNameSpaceNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNameSpaceCTe = "http://www.portalfiscal.inf.br/cte";

/// What the decoys of the table aim at, as a document was read.
struct Lido {
    // Each text stays empty when the document does not carry it; observacao is the free remark,
    // while texto is the first of the structured ones.
    QString emitente, destinatario, natOp, texto, observacao;
    int cStat = 0;
    // Stays 0 for a CT-e, which the overload of De below does not count by items.
    size_t itens = 0;

    // Compares member by member, so a field added here enters the comparisons by itself, but has
    // to be added by hand to PrintTo and to both overloads of De.
    bool operator==(const Lido&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Lido;
// without it a failed comparison would print raw bytes.
void PrintTo(const Lido& lido, std::ostream* saida)
{
    *saida << QString("{%1, %2, %3, %4, %5, cStat %6, %7 itens}")
                  .arg(lido.emitente, lido.destinatario, lido.natOp, lido.texto, lido.observacao)
                  .arg(lido.cStat)
                  .arg(lido.itens)
                  .toStdString();
}

Lido De(const nfe::TNFe& nota)
{
    // The order follows the fields of Lido, since this is aggregate initialisation and five
    // neighbours are of the same type: two swapped by mistake would still compile. The list of
    // remarks may be empty, hence the test before taking [0].
    return {nota.Emit.CNPJCPF,   nota.Dest.CNPJCPF,
            nota.Ide.natOp,      nota.InfAdic.obsCont.empty() ? QString() : nota.InfAdic.obsCont[0].xTexto,
            nota.InfAdic.infCpl, nota.procNFe.cStat,
            nota.Det.size()};
}

Lido De(const cte::TCTe& cte)
{
    // Same order as for the note. The status comes from the protocol part, so it tells a processed
    // document from a bare one.
    return {cte.emit.CNPJ,
            cte.dest.CNPJCPF,
            cte.ide.natOp,
            cte.Compl.ObsCont.empty() ? QString() : cte.Compl.ObsCont[0].xTexto,
            cte.Compl.xObs,
            cte.procCTe.cStat,
            0};
}

/// "linha 3, coluna 17" of the offset, as an editor counts.
QString Em(const QByteArray& texto, qsizetype lugar)
{
    // EXPECT_GE does not stop the function: a place that was not found (-1) is recorded as a
    // failure, and the clamp below turns it into 0 so that first() stays within its range.
    EXPECT_GE(lugar, 0);
    const QByteArrayView antes = QByteArrayView(texto).first(std::max<qsizetype>(lugar, 0));
    const qsizetype linha = antes.lastIndexOf('\n') + 1;
    // The column is counted on decoded text, not on bytes: an "ã" before the place takes two bytes
    // in UTF-8 but moves the column by one.
    return QString("linha %1, coluna %2")
        .arg(antes.count('\n') + 1)
        .arg(QString::fromUtf8(antes.sliced(linha)).size() + 1);
}

/// Where the `trecho` that follows `desde` ends.
qsizetype Depois(const QByteArray& texto, const QByteArray& trecho, qsizetype desde = 0)
{
    // A missing piece gives -1, which makes Em fail the test instead of yielding a plausible
    // position.
    const qsizetype lugar = texto.indexOf(trecho, desde);
    return lugar < 0 ? -1 : lugar + trecho.size();
}

/// The second document begins the third line of a file, after the declaration and the first.
constexpr const char* kNoSegundo = "que começa na linha 3, coluna 1: XML inválido: L";

// Changes the first occurrence only, on a copy. The expectation makes a case fail when the base
// document no longer holds the text it edits, which would otherwise leave the case testing
// nothing.
QByteArray Trocado(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    EXPECT_TRUE(texto.contains(de)) << de.toStdString();
    return texto.replace(texto.indexOf(de), de.size(), para);
}

QByteArray SemGrupo(const QByteArray& texto, const QByteArray& grupo)
{
    // The opening tag has to be written without attributes, or it is not found.
    const qsizetype inicio = texto.indexOf("<" + grupo + ">");
    // The 3 is for "</" and ">": for "dest" the end tag takes 4 + 3 = 7 bytes, so the cut ends
    // just after it.
    const qsizetype fim = texto.indexOf("</" + grupo + ">") + grupo.size() + 3;
    return QByteArray(texto).remove(inicio, fim - inicio);
}

/// One family as the table sees it: its documents and the three roads by which a file of them comes in.
struct Familia {
    // Also used to build tag names ("prot" + sigla), to find the start of a document's Id, and to
    // choose the wording of the refusals.
    const char* sigla; ///< "NFe"
    const char* nameSpace;
    QByteArray autorizado, segundo, semProtocolo; ///< processed documents of two numbers, and the first one bare
    QByteArray doOutro;                           ///< an authorised document of the other family
    // These are searched between ">" and "<", so they have to be the whole text of their element,
    // with its entities still escaped.
    QByteArray natOp, observacao;                 ///< the texts of the operation and of the remark, as written
    // Kept apart from observacao because the two differ when the remark has entities: "&amp;" in
    // the file is "&" here.
    QString observacaoLida;                       ///< the remark as read
    // grupoInterno names an element opened without attributes, because the cases look for "<" +
    // name + ">".
    QByteArray textoDaObservacao, grupoInterno;
    // The first such end tag of the document has to lie directly in paiDoValor, as the case of the
    // missing closing tag computes the error's place from that.
    QByteArray valorFechado, paiDoValor; ///< a value's end tag, and the element that holds it
    // Both give one Lido for each document of the file, in the order read, and let the exception
    // of a refused file pass to the caller.
    std::function<std::vector<Lido>(const QString&arquivo)> lista, importacao;
    // Takes the text itself, not a path, and returns a single document; Conferir calls it only for
    // files that hold one.
    std::function<Lido(const QByteArray& texto)> entrada;
};

// A case is data only; Conferir runs it, and decides by whether recusa is set which of the two
// outcomes to demand.
struct Caso {
    const char* nome;
    // Gives the whole bytes of the file, built anew from the family's documents, so no case sees
    // the edits of another.
    std::function<QByteArray(const Familia&)> arquivo;
    /// Empty: read as the base document, changed as `mudar` says. Else what the refusal says, given the file.
    std::function<QString(const Familia&, const QByteArray&)> recusa;
    // Receives a copy of the base reading, a vector of one element, and turns it into what is
    // expected; by default nothing changes.
    std::function<void(const Familia&, std::vector<Lido>&)> mudar = [](const Familia&, std::vector<Lido>&) {};
};

QByteArray Arquivo(const QByteArray& documento, const QByteArray& segundo = {}, const QByteArray& entre = "\n")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n" +
           documento + (segundo.isEmpty() ? "" : entre + segundo) + "\n";
}

/// The same element opened and closed under another name.
QByteArray Renomeado(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    // Looks for the name followed by ">" or a space, so that a longer name which merely begins
    // with it is not touched. All occurrences change, unlike in Trocado.
    return texto.replace("<" + de + ">", "<" + para + ">")
        .replace("<" + de + " ", "<" + para + " ")
        .replace("</" + de + ">", "</" + para + ">");
}

std::vector<Caso> Casos()
{
    // The text given must not hold "]]>", which would end the section early.
    const auto cdata = [](const QByteArray& texto) { return "<![CDATA[" + texto + "]]>"; };
    return {
        {"markup of an issuer in CDATA",
         [&](const Familia& f) {
             // The whole text of the operation gives way to the section, so natOp has to come out
             // as the literal markup while the issuer stays that of the base document.
             return Arquivo(Trocado(f.autorizado, ">" + f.natOp + "<",
                                    ">" + cdata("<emit><CNPJ>00000000000000</CNPJ></emit>") + "<"));
         },
         {},
         [](const Familia&, std::vector<Lido>& l) { l[0].natOp = "<emit><CNPJ>00000000000000</CNPJ></emit>"; }},
        {"a protocol in CDATA of a document without one",
         [&](const Familia& f) {
             // The decoy carries the same status 100 as a genuine protocol: had it been taken for
             // markup, cStat would be 100 instead of 0.
             const QByteArray protocolo =
                 "<prot" + QByteArray(f.sigla) + "><infProt><cStat>100</cStat></infProt></prot" + f.sigla + ">";
             // The section follows ordinary text in the same element, so the case also demands
             // that both pieces be joined into one remark.
             return Arquivo(
                 Trocado(f.semProtocolo, ">" + f.observacao + "<", ">" + f.observacao + cdata(protocolo) + "<"));
         },
         {},
         [](const Familia& f, std::vector<Lido>& l) {
             // The expectation starts from the authorised base, whose status is 100; the document
             // of this case has no protocol.
             l[0].cStat = 0;
             l[0].observacao =
                 f.observacaoLida + "<prot" + f.sigla + "><infProt><cStat>100</cStat></infProt></prot" + f.sigla + ">";
         }},
        {"a recipient in CDATA of a document without one",
         [&](const Familia& f) {
             // The real recipient is removed first, so that a CNPJ read from the section could not
             // be hidden by the genuine one.
             return Arquivo(Trocado(SemGrupo(f.autorizado, "dest"), ">" + f.observacao + "<",
                                    ">" + f.observacao + cdata("<dest><CNPJ>99999999000191</CNPJ></dest>") + "<"));
         },
         {},
         [](const Familia& f, std::vector<Lido>& l) {
             l[0].destinatario.clear();
             l[0].observacao = f.observacaoLida + "<dest><CNPJ>99999999000191</CNPJ></dest>";
         }},
        {"the end of a text in CDATA",
         [&](const Familia& f) {
             // Expected as one text, "4521</xTexto><xTexto>outro": stopping at the quoted end tag
             // would give just "4521".
             return Arquivo(Trocado(f.autorizado, ">" + f.textoDaObservacao + "<",
                                    ">" + f.textoDaObservacao + cdata("</xTexto><xTexto>outro") + "<"));
         },
         {},
         [](const Familia& f, std::vector<Lido>& l) { l[0].texto = f.textoDaObservacao + "</xTexto><xTexto>outro"; }},
        {"comments quoting a closing tag, an opening tag and a CDATA opening inside the document",
         [&](const Familia& f) {
             // The CDATA opening quoted in the second comment has no end: a reader that honoured
             // it inside a comment would swallow the issuer and what follows.
             return Arquivo(Trocado(Trocado(f.autorizado, "</ide>", "</ide><!-- </" + QByteArray(f.sigla) + "> -->"),
                                    "<emit>", "<!-- <" + QByteArray(f.sigla) + "> <![CDATA[ --><emit>"));
         },
         {}},
        {"comments quoting the same between two documents",
         [&](const Familia& f) {
             // Two equal readings are expected, because the second document differs from the first
             // in its number and Lido does not hold the number.
             return Arquivo(f.autorizado, f.segundo,
                            "\n<!-- </" + QByteArray(f.sigla) + "> <" + f.sigla + "> <![CDATA[ -->\n");
         },
         {},
         [](const Familia&, std::vector<Lido>& l) { l.push_back(l[0]); }},
        {"a prefixed protocol",
         [&](const Familia& f) {
             // The prefix is bound to the family's own namespace, so the element is the same one
             // by the rules of XML and the reading must not change.
             const QByteArray prot = "prot" + QByteArray(f.sigla);
             // The opening tag is searched with a space after the name because the protocol has an
             // attribute; the end tag has to get the prefix too, or the document would not be well
             // formed.
             return Arquivo(Trocado(Trocado(f.autorizado, "<" + prot + " ",
                                            "<p:" + prot + " xmlns:p=\"" + QByteArray(f.nameSpace) + "\" "),
                                    "</" + prot + ">", "</p:" + prot + ">"));
         },
         {}},
        {"a prefixed recipient",
         [&](const Familia& f) {
             const QByteArray ns = QByteArray(f.nameSpace);
             return Arquivo(
                 Trocado(Trocado(f.autorizado, "<dest>", "<p:dest xmlns:p=\"" + ns + "\">"), "</dest>", "</p:dest>"));
         },
         {}},
        {"an undeclared prefix",
         [&](const Familia& f) {
             // The first document is left intact, so the refusal has to point into the second one.
             return Arquivo(f.autorizado, Renomeado(f.segundo, f.grupoInterno, "x:" + f.grupoInterno));
         },
         [](const Familia& f, const QByteArray& arquivo) {
             // Depois gives the place after the opening tag, and the -1 steps back to its ">",
             // where the error is expected. kNoSegundo ends with the capital "L" of "Linha", so
             // mid(1) drops the small one that Em writes.
             return kNoSegundo + Em(arquivo, Depois(arquivo, "<x:" + f.grupoInterno + ">") - 1).mid(1) +
                    QString(": o prefixo x de x:%1 não foi declarado: falta o xmlns:x.").arg(f.grupoInterno);
         }},
        {"a prefix bound to the other family's namespace",
         [&](const Familia& f) {
             QString texto = QString::fromUtf8(f.autorizado);
             // Prefixes opening and closing tags alike, and leaves the XML declaration alone. The
             // next replacement then binds the prefix: <nfeProc xmlns="…/nfe"> becomes <o:nfeProc
             // xmlns:o="…/cte">.
             texto.replace(QRegularExpression("<(/?)(?![!?])(\\w+)"), "<\\1o:\\2");
             texto.replace(QRegularExpression("xmlns=\"http://www.portalfiscal.inf.br/\\w+\""),
                           QString("xmlns:o=\"%1\"").arg(QString(f.sigla) == "NFe" ? kNameSpaceCTe : kNameSpaceNFe));
             return Arquivo(texto.toUtf8());
         },
         [](const Familia& f, const QByteArray&) {
             const bool nfe = QString(f.sigla) == "NFe";
             // The articles travel with the names because the genders differ: for an NF-e the end
             // reads "o do CT-e, e não da NF-e.", for a CT-e "o da NF-e, e não do CT-e."
             return QString(R"(o elemento raiz o:%1 é do namespace "%2", o d%3, e não d%4.)")
                 .arg(nfe ? "nfeProc" : "cteProc", nfe ? kNameSpaceCTe : kNameSpaceNFe, nfe ? "o CT-e" : "a NF-e",
                      nfe ? "a NF-e" : "o CT-e");
         }},
        {"an inner default namespace",
         [&](const Familia& f) {
             // The new default namespace covers the element and its unprefixed children, though
             // their names stay the familiar ones.
             return Arquivo(f.autorizado, Trocado(f.segundo, "<" + f.grupoInterno + ">",
                                                  "<" + f.grupoInterno + " xmlns=\"urn:outro\">"));
         },
         [](const Familia& f, const QByteArray& arquivo) {
             // Here the place is the "<" of the offending tag, unlike the undeclared prefix, which
             // is told at the tag's end.
             return QString(R"(na %1, o elemento <%2> é do namespace "urn:outro")")
                 .arg(Em(arquivo, arquivo.indexOf("<" + f.grupoInterno + " xmlns")), f.grupoInterno);
         }},
        {"the same on the first line of a file in ISO-8859-1, whose declaration is longer",
         [&](const Familia& f) {
             return R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" +
                    Trocado(f.autorizado, "<" + f.grupoInterno + ">", "<" + f.grupoInterno + " xmlns=\"urn:outro\">");
         },
         [](const Familia& f, const QByteArray& arquivo) {
             return QString(R"(na %1, o elemento <%2> é do namespace "urn:outro")")
                 .arg(Em(arquivo, arquivo.indexOf("<" + f.grupoInterno + " xmlns")), f.grupoInterno);
         }},
        {"a document of the other family", [&](const Familia& f) { return Arquivo(f.doOutro); },
         [](const Familia& f, const QByteArray&) {
             return QString(f.sigla) == "NFe" ? QString("O arquivo é um CT-e, não uma NF-e.")
                                              : QString("O arquivo é uma NF-e, não um CT-e.");
         }},
        {"the other family's namespace",
         [&](const Familia& f) {
             const bool nfe = QString(f.sigla) == "NFe";
             // Every occurrence changes, the root's included; the element names stay those of the
             // family, so only the namespace can give the document away.
             return Arquivo(QByteArray(f.autorizado)
                                .replace(nfe ? kNameSpaceNFe : kNameSpaceCTe, nfe ? kNameSpaceCTe : kNameSpaceNFe));
         },
         [](const Familia& f, const QByteArray&) {
             return QString(R"(o elemento raiz %1 é do namespace)")
                 .arg(QString(f.sigla) == "NFe" ? "nfeProc" : "cteProc");
         }},
        {"no namespace",
         [&](const Familia& f) {
             // Takes away the family's declarations alone; the signature keeps its own namespace.
             return Arquivo(QByteArray(f.autorizado).replace(" xmlns=\"" + QByteArray(f.nameSpace) + "\"", ""));
         },
         [](const Familia& f, const QByteArray&) {
             return QString("o elemento raiz %1 não tem namespace")
                 .arg(QString(f.sigla) == "NFe" ? "nfeProc" : "cteProc");
         }},
        {"a missing closing tag in the second document",
         [&](const Familia& f) { return Arquivo(f.autorizado, Trocado(f.segundo, f.valorFechado, "")); },
         [](const Familia& f, const QByteArray& arquivo) {
             // The element that held the one left open closes it.
             const QByteArray aberto = f.valorFechado.mid(2).chopped(1);
             // The declaration has 38 bytes and its line break is at offset 38, so a search from
             // 40 finds the break after the first document. The tag is thus looked for in the
             // second document, not in the first, which has the same one.
             const qsizetype abertura = arquivo.indexOf("<" + aberto + ">", arquivo.indexOf('\n', 40));
             // The error is expected just after the parent's end tag: for an NF-e, <vProd> stays
             // open until </prod> comes, and the place is the one after that ">".
             return kNoSegundo + Em(arquivo, Depois(arquivo, "</" + f.paiDoValor + ">", abertura)).mid(1) +
                    QString(": a tag <%1>, aberta na linha 3, é fechada por </%2>.")
                        .arg(QString::fromUtf8(aberto), QString::fromUtf8(f.paiDoValor));
         }},
        {"a cut file",
         [&](const Familia& f) {
             // Cuts just before a tag near the middle of the second document, so that the file
             // ends between tags and not within one; chopped(1) drops the final line break that
             // Arquivo adds.
             return Arquivo(f.autorizado, f.segundo.first(f.segundo.indexOf('<', f.segundo.size() / 2))).chopped(1);
         },
         [](const Familia&, const QByteArray& arquivo) {
             // The place is the end of the file, one past its last character. The message is
             // compared only up to the word "tag", as the name that follows depends on where the
             // cut fell.
             return kNoSegundo + Em(arquivo, arquivo.size()).mid(1) + ": o documento acaba antes de fechar a tag";
         }},
        {"text between two documents", [&](const Familia& f) { return Arquivo(f.autorizado, f.segundo, "\nlote 7\n"); },
         [](const Familia& f, const QByteArray&) {
             // The quotation is left open on purpose of the comparison: only the start of the
             // quoted text is demanded.
             return QString(f.sigla) == "NFe"
                        ? QString("O arquivo tem, fora das NF-e, um texto que não é de nenhuma delas, na linha 3, "
                                  "coluna 1: \"lote 7")
                        : QString("O arquivo tem, fora dos CT-e, um texto que não é de nenhum deles, na linha 3, "
                                  "coluna 1: \"lote 7");
         }},
    };
}

class EntradaDeDocumentos : public test::TesteComBanco {
protected:
    // Runs after the members below are built, so both components already exist when they get their
    // certificates.
    EntradaDeDocumentos()
    {
        test::InstalarCertificado(componenteNFe);
        test::InstalarCertificado(componenteCTe);
        fornecedor = db.Insert("contato", {{"NOME", "EMITENTE"}, {"CNPJ_CPF", test::kCnpjDoEmitente}});
    }

    static dfe::Certificado CertificadoDeTeste()
    {
        // The password is the default of a certificate request, which has to be the one that
        // EmitirPfx() uses when called without arguments.
        return dfe::Certificado::Abrir(test::AutoridadeDeTeste::Padrao().EmitirPfx(),
                                       test::PedidoDeCertificado().Senha);
    }

    /// A signed note of that number, of today's layout, with a remark and a note to the taxpayer.
    static QByteArray NFeAssinada(int numero)
    {
        nfe::TNFe nota = test::NotaDeExemplo(2);
        nota.infNFe.Versao = 4.0;
        nota.Ide.nNF = numero;
        nota.InfAdic.infCpl = "Entrega normal";
        nota.InfAdic.obsCont = {{"Pedido", "4521"}};
        // The totals are made before the writer is created, and the signature comes last, over the
        // finished XML.
        test::Totalizar(nota);
        nfe::TNFeW escritor(nota);
        // A fixed offset keeps the times written independent of the time zone of the machine that
        // runs the test.
        escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
        escritor.GerarXml();
        return dfe::AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"NFe", "infNFe"}, CertificadoDeTeste());
    }

    static QByteArray NFeAutorizada(const QByteArray& nota)
    {
        // Id="NFe has 7 characters, and the access key is the 44 that follow.
        const QByteArray chave = nota.mid(nota.indexOf("Id=\"NFe") + 7, 44);
        // The tag has 13 characters; 28 is the length in base64 of a digest of 20 bytes. The
        // protocol repeats the digest of the note it authorises.
        const QByteArray digest = nota.mid(nota.indexOf("<DigestValue>") + 13, 28);
        // The note goes inside another element, so it must come without an XML declaration, which
        // is legal only at the start of a file. Nothing here adds a line break, which keeps the
        // document on one line.
        return R"(<nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" + nota +
               R"(<protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><chNFe>)" +
               chave + "</chNFe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>135240000012345</nProt><digVal>" +
               digest +
               "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
    }

    static QByteArray CTeAssinado(int numero)
    {
        cte::TCTe cte = test::CTeDeExemplo();
        cte.ide.nCT = numero;
        cte::TCTeW escritor(cte);
        escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
        escritor.GerarXml();
        return dfe::AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"CTe", "infCte"}, CertificadoDeTeste());
    }

    static QByteArray CTeAutorizado(const QByteArray& conhecimento)
    {
        const QString chave = QString::fromUtf8(conhecimento.mid(conhecimento.indexOf("Id=\"CTe") + 7, 44));
        cte::TProcCTe protocolo = test::ProtocoloDeExemplo(chave);
        protocolo.XML_CTe = conhecimento;
        protocolo.XML_prot = protocolo.Protocolo(R"(versao="3.00")");
        // The declaration is removed because Arquivo writes its own at the top, and a second
        // document may follow in the same file.
        return dfe::RetirarDeclaracao(protocolo.GerarXML().value_or(QByteArray()));
    }

    /// The three roads of a family: its list, an entry of it, and the purchase import that reads the file and
    /// stores each document.
    template <class Lista, class Modelo, class Entrada, class Importar>
    static void Caminhos(Familia& familia, Lista& lista, Modelo Entrada::*modelo,
                         std::vector<Modelo> (*ler)(const QString&), Importar importar)
    {
        // The list is captured by reference and belongs to the fixture, so a Familia must not
        // outlive the test that made it. Clearing first keeps entries of an earlier case, or those
        // added by entrada, out of the result.
        familia.lista = [&lista, modelo](const QString& arquivo) {
            lista.Clear();
            lista.LoadFromFile(arquivo);
            std::vector<Lido> lidos;
            for (const Entrada& entrada : lista)
                lidos.push_back(De(entrada.*modelo));
            return lidos;
        };
        familia.entrada = [&lista, modelo](const QByteArray& texto) {
            // The entry is added before the text is read, so one whose text is refused remains
            // until the next call of lista clears it.
            Entrada& entrada = lista.Add();
            entrada.LerXML(texto);
            return De(entrada.*modelo);
        };
        familia.importacao = [ler, importar](const QString& arquivo) {
            std::vector<Lido> lidos;
            // ler returns all the documents before the first is imported, so a file refused for
            // its second document stores nothing of the first.
            for (const Modelo& documento : ler(arquivo)) {
                importar(documento);
                lidos.push_back(De(documento));
            }
            return lidos;
        };
    }

    Familia NFe()
    {
        // Kept in a variable so that the authorised document and the bare one are the same signed
        // note.
        const QByteArray nota = NFeAssinada(1);
        // The values follow the order of the fields in Familia. The remark has no entities, so it
        // is the same as written and as read.
        Familia f{"NFe",
                  kNameSpaceNFe,
                  NFeAutorizada(nota),
                  NFeAutorizada(NFeAssinada(2)),
                  nota,
                  CTeAutorizado(CTeAssinado(1)),
                  "Venda",
                  "Entrega normal",
                  "Entrega normal",
                  "4521",
                  "dest",
                  "</vProd>",
                  "prod"};
        Caminhos(f, componenteNFe.NotasFiscais, &nfe::NotaFiscal::NFe, &LerNotasDoFornecedor,
                 [this](const nfe::TNFe& nota) {
                     // The last argument has one entry for each item of the note, all zero.
                     ImportaNota(compras, nota, fornecedor, std::vector<int>(nota.Det.size(), 0));
                 });
        return f;
    }

    Familia CTe()
    {
        const QByteArray conhecimento = CTeAssinado(1);
        // The remark has entities on purpose of the two spellings: the first is what the file
        // holds, the second what the reading must give.
        Familia f{"CTe",
                  kNameSpaceCTe,
                  CTeAutorizado(conhecimento),
                  CTeAutorizado(CTeAssinado(2)),
                  conhecimento,
                  NFeAutorizada(NFeAssinada(1)),
                  "PRESTACAO DE SERVICO DE TRANSPORTE",
                  "Carga fragil &amp; empilhavel ate 3 &lt;caixas&gt;",
                  "Carga fragil & empilhavel ate 3 <caixas>",
                  "4521",
                  "compl",
                  "</vTPrest>",
                  "vPrest"};
        Caminhos(f, componenteCTe.Conhecimentos, &cte::Conhecimento::CTe, &LerConhecimentosDoTransportador,
                 [this](const cte::TCTe& cte) { ImportaConhecimento(compras, cte, fornecedor); });
        return f;
    }

    void Conferir(const Familia& familia)
    {
        const std::vector<Lido> base = familia.lista(pasta.Gravar("base.xml", Arquivo(familia.autorizado)));
        // ASSERT leaves Conferir at once: every expectation below is derived from base[0], so
        // going on without it would make no sense.
        ASSERT_EQ(base.size(), 1U);
        ASSERT_EQ(base[0].cStat, 100);
        for (const Caso& caso : Casos()) {
            SCOPED_TRACE(caso.nome);
            // Empties the table so that the counts below are of this case alone.
            db.Execute("delete from compras");
            const QByteArray arquivo = caso.arquivo(familia);
            const QString caminho = pasta.Gravar("caso.xml", arquivo);
            // Counts the Ids that begin with the family's letters: 1 for a single document, 2 for
            // a file of two, and 0 for a document of the other family, so the entry is not tried
            // with the last two.
            const bool umSo = arquivo.count("Id=\"" + QByteArray(familia.sigla)) == 1;
            if (!caso.recusa) {
                std::vector<Lido> esperados = base;
                caso.mudar(familia, esperados);
                EXPECT_EQ(familia.lista(caminho), esperados);
                if (umSo) {
                    EXPECT_EQ(familia.entrada(arquivo), esperados[0]);
                }
                EXPECT_EQ(familia.importacao(caminho), esperados);
                // Each document has to be one purchase with the status that was read: 100 for the
                // authorised ones, 0 for the one whose protocol was only text.
                EXPECT_EQ(
                    db.Scalar("select count(*) from compras where status_nfe = :s", {{"s", esperados[0].cStat}}).Int(),
                    int(esperados.size()));
                continue;
            }
            // The file's own bytes are passed because the line and column are computed from them.
            const QString recusa = caso.recusa(familia, arquivo);
            EXPECT_THAT(test::MensagemLancada<Erro>([&] { familia.lista(caminho); }), Contem(recusa));
            if (umSo) {
                EXPECT_THAT(test::MensagemLancada<Erro>([&] { familia.entrada(arquivo); }), Contem(recusa));
            }
            // The import refuses with another exception type and a heading of its own, but has to
            // keep the same reason and place below it.
            EXPECT_THAT(test::MensagemLancada<Recusa>([&] { familia.importacao(caminho); }),
                        testing::AllOf(Contem("O arquivo selecionado é inválido. Verifique!!!\n"), Contem(recusa)));
            // Nothing may be stored, even when the first of the two documents was good.
            EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), 0);
        }
    }

    // Declared before the components, since members are built in this order and both take their
    // paths and the clock from here.
    test::PastaTemporaria pasta;
    test::RelogioFixo relogio;
    nfe::TVEVaNFe componenteNFe{{pasta.Caminho("nfe"), relogio}};
    cte::TVEVaCTe componenteCTe{{pasta.Caminho("cte"), relogio}};
    Compras compras{ctx};
    int fornecedor = 0;
};

TEST_F(EntradaDeDocumentos, TheBaseDocumentsAreValidByThePublishedSchemas)
{
    const QString nfe = test::DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd");
    const QString cte = test::DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd");
    if (nfe.isEmpty() || cte.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    // Validates what the table starts from, so that a refusal there comes from the edit and not
    // from a faulty base.
    EXPECT_TRUE(test::XmllintAceita(NFe().autorizado, nfe));
    EXPECT_TRUE(test::XmllintAceita(CTe().autorizado, cte));
    EXPECT_TRUE(test::XmlsecAceita(NFe().autorizado, "infNFe"));
}

TEST_F(EntradaDeDocumentos, EveryNFeOfTheTableIsReadRightOrRefusedSayingWhyAndWhere)
{
    Conferir(NFe());
}

TEST_F(EntradaDeDocumentos, EveryCTeOfTheTableIsReadRightOrRefusedSayingWhyAndWhere)
{
    Conferir(CTe());
}

// A disk that refuses a write of the import, or is full, is told as such in Portuguese alone, and the same import
// then goes through.
TEST_F(EntradaDeDocumentos, AWriteThatTheDiskRefusesIsToldAsSuchAndTheImportIsMadeAgain)
{
    const nfe::TNFe nota = test::NotaDeExemplo(2);
    // One callable for all the attempts, so that the last import is the very one that failed
    // before.
    const auto importa = [&] { ImportaNota(compras, nota, fornecedor, std::vector<int>(nota.Det.size(), 0)); };
    for (const auto& [erro, dito] : {std::pair{EIO, test::gravacaoQueFalhou}, {ENOSPC, test::discoCheio}}) {
        EXPECT_EQ(test::MensagemComGravacaoFalha(db.Settings().path, erro, importa), dito);
        // A failed write must leave no purchase behind, or the count of 1 at the end would not
        // hold.
        EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), 0);
    }
    importa();
    EXPECT_EQ(db.Scalar("select count(*) from compras").Int(), 1);
}

} // namespace
} // namespace velvora
