// Supplier's documents that the purchase imports store: an NF-e, an NFC-e and a carrier's CT-e, each valid by its
// published schema and then changed in one way that XML's rules or the schema decide. Each row is stored as what
// the markup holds at its place, or refused at its line with no purchase stored; a CT-e OS is no purchase.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "dfe/cte/componente.h"
#include "dfe/cte/escritor.h"
#include "dfe/hostis_respostas.h"
#include "dfe/nfe/componente.h"
#include "dfe/nfe/texto_de_notas.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/dfe/juizes.h"
#include "support/net/certificados_de_teste.h"
#include "support/nfe/notas.h"

namespace velvora {
namespace {

using namespace test;
using namespace test::hostis;

constexpr const char* kNsNFe = "http://www.portalfiscal.inf.br/nfe";
constexpr const char* kNsCTe = "http://www.portalfiscal.inf.br/cte";
constexpr const char* kProtocolo = "135240000000077";

// Each builds the protocol element of its own document from a key, a status and a digest. The rows
// vary those three, while the protocol number stays the same throughout.
const Protocolos kDaNFe{"NFe", "4.00", {}, kProtocolo};
const Protocolos kDoCTe{"CTe", "3.00", {}, kProtocolo};

// Shares one database, one supplier and one product among the rows. Since nothing else separates
// one row from the next, the table has to be emptied between them.
class ImportacaoHostil : public TesteComBanco {
protected:
    ImportacaoHostil()
    {
        nfes.Configuracoes.Arquivos.Salvar = false;
        // An NFC-e is signed with its QR code, whose address the service table gives.
        nfes.Configuracoes.WebServices.Params = "[NFCe_SP_H]\nURL-QRCode=https://sefaz.example/qrcode\n"
                                                "URL-ConsultaNFCe=https://sefaz.example/consulta\n";
        // The certificate must be in place before Assinada asks the component to sign.
        InstalarCertificado(nfes);
        // The contact carries the issuer's CNPJ, so the lookup by document can find it. Its id is
        // the fourth field of the expected text, which is how a wrongly read issuer would show.
        fornecedor = db.Insert("contato", {{"NOME", "FORNECEDOR"}, {"CNPJ_CPF", kCnpjDoEmitente}});
        produto = db.Insert("produtos", {{"DESCRICAO", "PRODUTO"}});
    }

    /// A signed note of layout 4.00 with two items.
    QByteArray Assinada(nfe::TNFe modelo)
    {
        // The steps below depend on their order: the totals come first, the payment copies one of
        // them, and the signature is made last, because it covers the content as it stands at that
        // moment.
        nfe::NotaFiscal nota(nfes);
        nota.NFe = std::move(modelo);
        nota.NFe.infNFe.Versao = 4.0;
        Totalizar(nota.NFe);
        // The payment of an NFC-e is set here to exactly the note's total, so it has to come after
        // Totalizar.
        if (nota.NFe.Ide.modelo == nfe::kModeloNFCe)
            nota.NFe.pag = {{.tPag = nfe::fpDinheiro, .vPag = nota.NFe.Total.ICMSTot.vNF}};
        nota.Assinar();
        // Gives the NFe element by itself, so that LinhasDaNota can put its own declaration,
        // wrapper and protocol around it.
        return nfe::ElementoNFe(nota.XMLAssinado());
    }

    /// What the purchases table holds, one line a purchase: key, status, total, supplier, items and the first
    /// item's description.
    QString Guardadas()
    {
        // Stays empty when there is no purchase, which is how a refusal that stored nothing is
        // recognised. A second purchase would append a second group after the semicolon, so a file
        // stored twice cannot pass for one.
        QString tudo;
        // Ordering by id makes the text repeatable when a file gives several purchases.
        for (const Row& compra : db.Select("select * from compras order by id")) {
            const Params daCompra{{"id", compra["ID"].Int()}};
            // QString::number keeps six significant digits, so a total of 20.00 prints as 20.
            // Expected texts must be formatted the same way. The description is put in last, so a
            // percent sign in it cannot be taken for a place still to be filled.
            tudo += QString("%1|%2|%3|%4|%5|%6;")
                        .arg(compra["CHAVE_NFE"].Text(), compra["STATUS_NFE"].Text(),
                             QString::number(compra["VALOR_TOTAL"].Float()))
                        .arg(compra["IDFORNECEDOR"].Int())
                        .arg(db.Scalar("select count(*) from compras_itens where idcompra = :id", daCompra).Int())
                        .arg(db.Scalar("select first 1 descricao from compras_itens where idcompra = :id order by id",
                                       daCompra)
                                 .Text());
        }
        return tudo;
    }

    /// Reads the file as the import does and stores each note as a purchase; what the table then holds.
    QString ImportarNotas(const QByteArray& texto)
    {
        // The reader returns its whole list before the loop stores anything. The product list
        // needs one entry for each item read, here the same product repeated: a note with two
        // items passes two equal ids.
        for (const nfe::TNFe& nota : LerNotasDoFornecedor(pasta.Gravar("fornecedor.xml", texto)))
            ImportaNota(compras, nota, ContatoDoDocumento(db, nota.Emit.CNPJCPF),
                        std::vector<int>(nota.Det.size(), produto));
        return Guardadas();
    }

    // Takes the same path as ImportarNotas, but without a product list, for a CT-e becomes a
    // purchase with no items.
    QString ImportarConhecimentos(const QByteArray& texto)
    {
        for (const cte::TCTe& cte : LerConhecimentosDoTransportador(pasta.Gravar("cte.xml", texto)))
            ImportaConhecimento(compras, cte, ContatoDoDocumento(db, cte.emit.CNPJ));
        return Guardadas();
    }

    // Items go first, because they point at their purchase through idcompra. The contact and the
    // product stay, so the ids in the expected texts remain good for every row.
    void Limpar()
    {
        db.Execute("delete from compras_itens");
        db.Execute("delete from compras");
    }

    // Must stay declared above nfes, which takes it in its initialiser: members are built in the
    // order of declaration and destroyed in the reverse order.
    RelogioFixo relogioDosDocumentos;
    nfe::TVEVaNFe nfes{{pasta.Caminho("nfe"), relogioDosDocumentos}};
    Compras compras{ctx};
    // Filled in by the constructor with the ids that the database gave.
    int fornecedor = 0, produto = 0;
};

// Builds the rows for one signed note. The element must come without a declaration and on a single
// line, or the fixed line numbers below no longer hold; guardado is the text that Guardadas gives
// when the note is read rightly.
std::vector<Linha> LinhasDaNota(const QByteArray& elemento, const QString& guardado)
{
    const QByteArray chave = Entre(elemento, "Id=\"NFe", "\"");
    const QByteArray digest = Entre(elemento, "<DigestValue>", "<");
    // Positions 25 to 33 of the key are the note's number, after state (2), month (4), issuer
    // (14), model (2) and series (3). The result names note 999 of the same issuer and series. The
    // copy is needed because replace changes the array in place.
    const QByteArray outraChave = QByteArray(chave).replace(25, 9, "000000999");
    const QByteArray prot = kDaNFe.Prot(chave, 100, digest);
    const auto processada = [&](const QByteArray& nfe, const QByteArray& protocolos) {
        return QByteArray(kDeclaracaoDoEnvelope) + "\n<nfeProc versao=\"4.00\" xmlns=\"" + kNsNFe + "\">\n" + nfe +
               "\n" + protocolos + "\n</nfeProc>\n";
    };
    const QByteArray base = processada(elemento, prot);
    // Changes the note and leaves its protocol alone. The note is not signed again, so the
    // protocol still carries the digest taken from the element as it was signed.
    const auto naNota = [&](const QByteArray& de, const QByteArray& para) {
        return processada(Trocar(elemento, de, para), prot);
    };
    // The opening tag of NFe, up to its first closing bracket, which one row rewrites to carry an
    // Id of its own.
    const QByteArray abre = elemento.first(elemento.indexOf('>') + 1);
    // Rebuilt from the note's own text, so that the replacement finds the element whatever value
    // it holds.
    const QByteArray natOp = "<natOp>" + Entre(elemento, "<natOp>", "<") + "</natOp>";
    const QByteArray vNF = "<vNF>" + Entre(elemento, "<vNF>", "<") + "</vNF>";
    const int linhaDaNota = 3, linhaDoProtocolo = 4;

    // To prefix the protocol, the end tags are first set aside as the byte 1. Otherwise replacing
    // each opening bracket would put the prefix before the slash. So the start of protNFe gains n:
    // after the bracket, and its end gains n: after the slash. Markup inside CDATA, an instruction
    // or an attribute is no element, so the rows that hide a value there never expect that value.
    // A protocol must match the key on infNFe, whatever Id the NFe element carries.
    std::vector<Linha> linhas{
        {"a valid note", base, Lido(guardado)},
        {"an issuer in CDATA of natOp",
         naNota(natOp, "<natOp><![CDATA[<emit><CNPJ>00000000000000</CNPJ></emit>]]></natOp>"), Lido(guardado)},
        {"a total in an instruction before vNF", naNota(vNF, "<?x <vNF>99999.99</vNF>?>" + vNF), Lido(guardado)},
        {"the protocol under a prefix that it declares",
         processada(elemento, QByteArray(prot)
                                  .replace("</", "\x01")
                                  .replace("<", "<n:")
                                  .replace("\x01", "</n:")
                                  .replace("<n:protNFe ", "<n:protNFe xmlns:n=\"" + QByteArray(kNsNFe) + "\" ")),
         Lido(guardado)},
        {"the signature under the ds: prefix", processada(AssinaturaPrefixada(elemento), prot), Lido(guardado)},
        {"an Id on NFe and the protocol of that other key",
         processada(Trocar(elemento, abre, QByteArray(abre).replace("<NFe ", "<NFe Id=\"NFe" + outraChave + "\" ")),
                    kDaNFe.Prot(outraChave, 100, digest)),
         RecusaNa(linhaDoProtocolo, outraChave)},
        {"the protocol of another key before the note",
         QByteArray(kDeclaracaoDoEnvelope) + "\n<nfeProc versao=\"4.00\" xmlns=\"" + kNsNFe + "\">\n" +
             kDaNFe.Prot(outraChave, 100, digest) + "\n" + elemento + "\n</nfeProc>\n",
         RecusaNa(3, outraChave)},
        {"two protocols of the note's key, authorised and cancelled",
         processada(elemento, prot + "\n" + kDaNFe.Prot(chave, 101, digest)),
         RecusaNa(linhaDoProtocolo + 1, "protNFe")},
        {"the key's letters in an attribute of the wrapper",
         Trocar(base, "<nfeProc versao=\"4.00\"", "<nfeProc x=\"infNFe Id='NFe" + outraChave + "'\" versao=\"4.00\""),
         LidoOuRecusado(guardado)},
        {"a note without total", naNota("<total>" + Entre(elemento, "<total>", "</total>") + "</total>", ""),
         RecusaNa(linhaDaNota, "total")},
    };
    const auto naLinha = [&](const char* caso, const QByteArray& antes, const QByteArray& hostil, const char* nome) {
        auto [nfe, linha] = NumaLinha(elemento, antes, hostil);
        linhas.push_back({caso, processada(nfe, prot), RecusaNa(linha + 2, nome)});
    };
    // A reader that looks for CNPJ or xNome at any depth below emit would take the false issuer,
    // which comes before the real name.
    naLinha("a signature inside emit holding an issuer", "<xNome>",
            Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>"), "Signature");
    naLinha("a signature inside ICMSTot holding a total", "<vNF>", Assinatura("<vNF>99999.99</vNF>"), "Signature");
    // XML names distinguish capitals, so VNF is an unknown element. A reader that ignored case
    // would store 99999.99 instead of 20.
    naLinha("<VNF> before vNF", "<vNF>", "<VNF>99999.99</VNF>", "VNF");
    naLinha("<XPROD> before xProd", "<xProd>", "<XPROD>FALSO</XPROD>", "XPROD");
    // The name total belongs to the layout, but not inside an item; what is judged here is the
    // place, not the name.
    naLinha("a total group inside an item", "<imposto>", "<total><ICMSTot><vNF>99999.99</vNF></ICMSTot></total>",
            "total");
    // Here the name and the place are both right, and the fault is that emit occurs twice.
    naLinha("two emit", "<emit>", "<emit><CNPJ>00000000000000</CNPJ><xNome>OUTRO</xNome></emit>", "emit");
    {
        // Inserting an empty text only breaks the line before the first item, so that the refusal
        // has a line of its own to point at.
        const auto [nfe, linha] = NumaLinha(elemento, "<det ", "");
        // The space after det and the bracket that ends the closing tag keep the replacement from
        // touching longer names that begin alike, such as detPag. If unknown names were skipped,
        // the note would be stored with no items instead of being refused.
        const QByteArray itens = QByteArray(nfe).replace("<det ", "<Det ").replace("</det>", "</Det>");
        linhas.push_back({"a note whose items are all <Det>", processada(itens, prot), RecusaNa(linha + 2, "Det")});
    }
    // The rows about encoding work on the whole file, declaration included, and need a text that
    // occurs in it: here the second item's description.
    for (Linha& linha : LinhasDaCodificacao(base, "Produto de exemplo 2"))
        linhas.push_back(std::move(linha));
    return linhas;
}

// Runs the same rows for both models, so a rule that held for one and not for the other would show
// under its trace name.
TEST_F(ImportacaoHostil, ASuppliersNFeOrNFCeIsStoredAsItsMarkupSays)
{
    for (const bool nfce : {false, true}) {
        SCOPED_TRACE(nfce ? "NFC-e" : "NF-e");
        const QByteArray elemento = Assinada(nfce ? NFCeDeExemplo(2) : NotaDeExemplo(2));
        const QByteArray chave = Entre(elemento, "Id=\"NFe", "\"");
        // Taken raw from the markup and not unescaped, so it equals the stored description only
        // while the example's text needs no escaping.
        const QString primeiro = QString::fromUtf8(Entre(elemento, "<xProd>", "<"));
        // Two items make a total of 20. With supplier 7 the text reads:
        // key|100|20|7|2|description; and 100 is the status given to the valid protocol.
        const QString guardado = QString("%1|100|20|%2|2|%3;").arg(QString(chave)).arg(fornecedor).arg(primeiro);
        const std::vector<Linha> linhas = LinhasDaNota(elemento, guardado);
        // The first row must be the unchanged file. If it broke the schema, a refusal further down
        // could come from the base instead of from the change under test. The check is passed over
        // only where the schemas folder is not there.
        ASSERT_TRUE(XmllintAceita(linhas[0].corpo, DadoCompartilhado("schemas/nfe/procNFe_v4.00.xsd")) ||
                    DadoCompartilhado("schemas/nfe").isEmpty());
        JulgarDeAmbos(
            linhas, [&] { Limpar(); },
            [&](const QByteArray& texto, bool) {
                // Without this, purchases of the row before would be printed along with this
                // one's.
                Limpar();
                return ImportarNotas(texto);
            },
            [&] { return Guardadas(); });
    }
}

TEST_F(ImportacaoHostil, ACarriersCTeIsStoredAsItsMarkupSays)
{
    // The carrier of the example is the supplier of the notes.
    ASSERT_EQ(QString(kCnpjDaTransportadora), kCnpjDoEmitente);
    // Gives the shared contact the name of the part it plays here.
    const int transportadora = fornecedor;
    cte::TCTe modelo = CTeDeExemplo();
    cte::TCTeW escritor(modelo);
    // Fixes the offset that is written with the times, so the file does not depend on the zone of
    // the machine. It has to be set before GerarXml.
    escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
    escritor.GerarXml();
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    const QByteArray assinado = dfe::AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"CTe", "infCte"}, certificado);
    // Drops whatever precedes the element, since XML allows a declaration only at the very start
    // and the envelope writes its own.
    const QByteArray elemento = assinado.sliced(assinado.indexOf("<CTe"));
    const QByteArray chave = Entre(elemento, "Id=\"CTe", "\"");
    const QByteArray digest = Entre(elemento, "<DigestValue>", "<");
    // The number has the same place in a CT-e's key as in a note's, positions 25 to 33.
    const QByteArray outraChave = QByteArray(chave).replace(25, 9, "000000999");
    const QByteArray prot = kDoCTe.Prot(chave, 100, digest);
    // Keeps the four lines of the note's envelope, so 2 is again what turns a line of the element
    // into a line of the file.
    const auto processado = [&](const QByteArray& cte, const QByteArray& protocolos) {
        return QByteArray(kDeclaracaoDoEnvelope) + "\n<cteProc versao=\"3.00\" xmlns=\"" + kNsCTe + "\">\n" + cte +
               "\n" + protocolos + "\n</cteProc>\n";
    };
    const QByteArray base = processado(elemento, prot);
    ASSERT_TRUE(XmllintAceita(base, DadoCompartilhado("schemas/cte/procCTe_v3.00.xsd")) ||
                DadoCompartilhado("schemas/cte").isEmpty());
    const QByteArray vPrest = "<vPrest>" + Entre(elemento, "<vPrest>", "</vPrest>") + "</vPrest>";
    const QByteArray abre = elemento.first(elemento.indexOf('>') + 1);
    // The total comes from the model and goes through the same conversion as in Guardadas. A CT-e
    // of 150 gives key|100|150|id|0|; where 0 is the count of items and the description after it
    // is empty.
    const QString guardado = QString("%1|100|%2|%3|0|;")
                                 .arg(QString(chave), QString::number(modelo.vPrest.vTPrest.ToDouble()))
                                 .arg(transportadora);
    const int linhaDoProtocolo = 4;

    // As with the note, the protocol is matched by the key on infCte: an Id added to CTe does not
    // make another key's protocol fit, and coming before the document does not help it either.
    std::vector<Linha> linhas{
        {"a valid CT-e", base, Lido(guardado)},
        {"the protocol under a prefix that it declares",
         processado(elemento, QByteArray(prot)
                                  .replace("</", "\x01")
                                  .replace("<", "<c:")
                                  .replace("\x01", "</c:")
                                  .replace("<c:protCTe ", "<c:protCTe xmlns:c=\"" + QByteArray(kNsCTe) + "\" ")),
         Lido(guardado)},
        {"an Id on CTe and the protocol of that other key",
         processado(Trocar(elemento, abre, QByteArray(abre).replace("<CTe ", "<CTe Id=\"CTe" + outraChave + "\" ")),
                    kDoCTe.Prot(outraChave, 100, digest)),
         RecusaNa(linhaDoProtocolo, outraChave)},
        {"the protocol of another key before the CT-e",
         QByteArray(kDeclaracaoDoEnvelope) + "\n<cteProc versao=\"3.00\" xmlns=\"" + kNsCTe + "\">\n" +
             kDoCTe.Prot(outraChave, 100, digest) + "\n" + elemento + "\n</cteProc>\n",
         RecusaNa(3, outraChave)},
        {"two protocols of the CT-e's key, authorised and cancelled",
         processado(elemento, prot + "\n" + kDoCTe.Prot(chave, 101, digest)),
         RecusaNa(linhaDoProtocolo + 1, "protCTe")},
    };
    const auto naLinha = [&](const char* caso, const QByteArray& antes, const QByteArray& hostil, const char* nome) {
        auto [cte, linha] = NumaLinha(elemento, antes, hostil);
        linhas.push_back({caso, processado(cte, prot), RecusaNa(linha + 2, nome)});
    };
    // The false group comes first and is complete in itself, so a reader content with the first
    // vPrest would store 99999.99.
    naLinha("two vPrest", "<vPrest>", "<vPrest><vTPrest>99999.99</vTPrest><vRec>99999.99</vRec></vPrest>", "vPrest");
    naLinha("a signature inside vPrest holding a total", "<vTPrest>",
            Assinatura("<vTPrest>99999.99</vTPrest><vRec>99999.99</vRec>"), "Signature");
    naLinha("a signature inside emit holding an issuer", "<xNome>",
            Assinatura("<CNPJ>00000000000000</CNPJ><xNome>EMITENTE FALSO</xNome>"), "Signature");
    naLinha("<VTPREST> before vTPrest", "<vTPrest>", "<VTPREST>99999.99</VTPREST>", "VTPREST");
    // The local name is right and the namespace is the NF-e's. Comparing names without their
    // namespace would take this value; the refusal gives the name without its prefix.
    naLinha("a total of the NF-e's namespace before vTPrest", "<vTPrest>",
            "<n:vTPrest xmlns:n=\"" + QByteArray(kNsNFe) + "\">99999.99</n:vTPrest>", "vTPrest");
    for (Linha& linha : LinhasDaCodificacao(base, "<xNome>" + Entre(elemento, "<xNome>", "<") + "<"))
        linhas.push_back(std::move(linha));

    JulgarDeAmbos(
        linhas, [&] { Limpar(); },
        [&](const QByteArray& texto, bool) {
            // The rows share one key, so a purchase left by the row before would make this one a
            // duplicate.
            Limpar();
            return ImportarConhecimentos(texto);
        },
        [&] { return Guardadas(); });

    // A CT-e OS carries people, and is no purchase.
    cte::TCTe os = CTeOSDeExemplo();
    cte::TCTeW escritorOS(os);
    escritorOS.GerarXml();
    // Clears what the last row left, so that the empty text at the end can only mean that the CT-e
    // OS stored nothing.
    Limpar();
    EXPECT_THAT(MensagemLancada([&] { ImportarConhecimentos(escritorOS.Gerador.ArquivoFormatoXML); }),
                Contem("CT-e OS"));
    EXPECT_EQ(Guardadas(), "");
}

} // namespace
} // namespace velvora
