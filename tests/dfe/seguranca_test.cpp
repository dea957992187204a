/*
 * Exercises the loading of certificates, the signing and verifying of XML and the validation
 * against schemas, through the `ssl` object of a test component. Settings are changed in `conf`
 * and take effect at a later call, so the order of assignments and calls within a test matters.
 * Signatures are judged by xmlsec1 or openssl as well as by the component, so that a mistake
 * shared by its signer and its verifier would show. Failures are recognised by the text of the
 * message, thrown or returned. The Assinatura tests start with a certificate installed, while the
 * Certificados tests set up their own.
 */
#include "componente_de_teste.h"

#include "dfe/familia.h"
#include "dfe/seguranca/dono.h"
#include "dfe/xml/signature.h"
#include "dfe/xml/texto_xml.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>

namespace velvora::dfe {
namespace {

using namespace test;
using Certificados = TesteDeComponente;
using Schemas = TesteDeComponente;

const AutoridadeDeTeste& Ac()
{
    return AutoridadeDeTeste::Padrao();
}

TEST_F(Certificados, OpensOldAndNewFilesAndExplainsTheOnesItCannot)
{
    EXPECT_THAT(MensagemLancada([&] { ssl.CarregarCertificado(); }), Contem("Nenhum Certificado"));
    // Both rounds write the same a.pfx, once with the old cipher and once without it. The wrong
    // password comes first, and correcting only the password must then be enough, so a failed load
    // may not be remembered. The accented password also checks how its characters are encoded for
    // the file.
    for (const bool antiga : {true, false}) {
        conf.Certificados = {.ArquivoPFX =
                                 pasta.Gravar("a.pfx", Ac().EmitirPfx({.Senha = "ação", .CifraAntiga = antiga})),
                             .Senha = "errada"};
        EXPECT_THAT(MensagemLancada([&] { ssl.CarregarCertificado(); }),
                    Contem("senha do Certificado Digital está incorreta"));
        conf.Certificados.Senha = "ação";
        EXPECT_EQ(ssl.GetCertCNPJ(), "11222333000181");
        EXPECT_EQ(ssl.CarregarCertificado().NumeroSerie(), "1A2B3C");
        EXPECT_EQ(Certificado::Abrir(LerArquivo(pasta.Caminho("a.pfx")), "ação").RazaoSocial(), "POSTO EXEMPLO LTDA");
    }
    // ArquivoPFX still names the good file of the last round, so this failure shows that the bytes
    // in DadosPFX are used ahead of the path.
    conf.Certificados.DadosPFX = "lixo";
    EXPECT_THAT(MensagemLancada([&] { ssl.CarregarCertificado(); }), Contem("não é um PFX"));
}

TEST_F(Certificados, TheFolderIsSearchedBySerialNumberWithKeptOrTypedPasswords)
{
    // Each file in the folder has its part: the password of a.pfx is kept nowhere, that of b.P12
    // is kept under a name in other case, and c.pfx is damaged and must not end the search.
    pasta.Gravar("Certificados/a.pfx", Ac().EmitirPfx({.Senha = "digitada", .NumeroSerie = 0xAA}));
    pasta.Gravar("Certificados/b.P12", Ac().EmitirPfx({.Senha = "guardada", .NumeroSerie = 0x0B0B}));
    pasta.Gravar("Certificados/c.pfx", "danificado");
    const QString senhas = pasta.Gravar("Certificados/senhas.ini", "[Senhas]\nb.p12=guardada\n");
    // The number is matched without regard to case, colons or a leading zero: b:0b finds the
    // certificate whose number is written 0B0B.
    conf.Certificados.NumeroSerie = "b:0b";

    // A password file that others can read is refused with the command that mends it. Reading by
    // the owner alone is enough for the same search to succeed.
    QFile::setPermissions(senhas, QFile::ReadOwner | QFile::ReadOther);
    EXPECT_THAT(MensagemLancada([&] { ssl.CarregarCertificado(); }), Contem("chmod 600"));
    QFile::setPermissions(senhas, QFile::ReadOwner);
    EXPECT_EQ(ssl.CarregarCertificado().NumeroSerie(), "0B0B");

    // A choice of nothing gives an empty serial number and no error.
    EXPECT_EQ(ssl.SelecionarCertificado([](const QStringList&) { return std::nullopt; }), "");
    // The scripted answers are what the user would type at the prompt. Only one is given, and the
    // load after the choice still succeeds, so the typed password is not asked for a second time.
    prompts.textos = {"digitada"};
    EXPECT_EQ(ssl.SelecionarCertificado(
                  [](const QStringList& lista) { return lista.indexOf("a.pfx (protegido por senha)"); }),
              "AA");
    EXPECT_EQ(ssl.CarregarCertificado().NumeroSerie(), "AA");

    // No file carries this number, and the null answer is a password prompt left without a reply.
    // The message names the number that was sought.
    conf.Certificados.NumeroSerie = "CC";
    prompts.textos = {std::nullopt};
    EXPECT_THAT(MensagemLancada([&] { ssl.CarregarCertificado(); }), Contem("CC não foi encontrado"));
}

TEST_F(Certificados, ServeTheCompanyAndItsBranchesOnly)
{
    InstalarCertificado(componente);
    // The first two share the root 11222333 and differ in branch and check digits, so the
    // certificate of 11222333000181 serves both. The third has the 11 digits of a CPF and is let
    // through.
    for (const char* documento : {"11.222.333/0001-81", "11222333000262", "52998224725"})
        EXPECT_NO_THROW(ssl.ValidarCNPJCertificado(documento)) << documento;
    // The root is the right one here but the last check digit is not, so the number is refused as
    // malformed before any comparison of companies matters. The next number is well formed and
    // fails for its root.
    EXPECT_THAT(MensagemLancada([&] { ssl.ValidarCNPJCertificado("11222333000180"); }),
                Contem("Erro CNPJ Documento: "));
    EXPECT_THAT(MensagemLancada([&] { ssl.ValidarCNPJCertificado("11444777000161"); }), Contem("é diferente"));
}

struct Assinatura : TesteDeComponente {
    Assinatura() { InstalarCertificado(componente); }

    // Spellings that serialising again would change.
    const QByteArray nota =
        "<NFe xmlns='urn:nfe'><infNFe Id='NFe1'>\r\n<x>P&#227;o &amp; açúcar</x><y></y></infNFe></NFe>";
    // The signature is placed before the end tag of the first element and refers to the second by
    // its Id.
    const AlvoDaAssinatura alvo{"NFe", "infNFe"};
};

TEST_F(Assinatura, IsSplicedInAndAcceptedByXmlsec)
{
    const QByteArray assinada = ssl.Assinar(nota, alvo);
    // The 6 characters cut off are the closing NFe tag. Everything before it must come out byte
    // for byte, since the signature is inserted into the text and the document is not written out
    // again.
    EXPECT_TRUE(assinada.startsWith(nota.chopped(6) + "<Signature "));
    EXPECT_TRUE(XmlsecAceita(assinada, "infNFe"));
    // The wrapper declares the same default namespace, so the canonical form of infNFe does not
    // change and the signature still holds.
    EXPECT_TRUE(XmlsecAceita("<nfeProc xmlns='urn:nfe'>" + assinada + "</nfeProc>", "infNFe"));
    EXPECT_TRUE(ssl.VerificarAssinatura(assinada, "infNFe"));
    // A document already signed comes back as it is, without a second signature.
    EXPECT_EQ(ssl.Assinar(assinada, alvo), assinada);
    EXPECT_THAT(MensagemLancada([&] { ssl.Assinar(nota, {"CTe"}); }),
                Contem("Não encontrei final do elemento: </CTe>"));
}

TEST_F(Assinatura, OfABatchKeepsThoseOfItsDocuments)
{
    // The note is signed before it enters the batch, whose elements have no namespace of their
    // own. Signing the batch afterwards must leave the inner signature valid, which is why infNFe
    // is verified again at the end.
    const QByteArray lote = "<envio><lote Id='L1'>" + ssl.Assinar(nota, alvo) + "</lote></envio>";
    const QByteArray porId = ssl.Assinar(lote, {"envio", "lote", R"( Id="AssLote_1)"});
    EXPECT_THAT(porId, Contem(R"( Id="AssLote_1">)"));
    EXPECT_TRUE(XmlsecAceita(porId, "lote"));
    EXPECT_TRUE(ssl.VerificarAssinatura(porId, "infNFe"));

    // A target without an inner element signs the whole document, and the verification below then
    // names no element either.
    const QByteArray inteiro = ssl.Assinar(lote, {"envio"});
    EXPECT_TRUE(XmlsecAceita(inteiro, "lote"));
    EXPECT_TRUE(ssl.VerificarAssinatura(inteiro, ""));
}

TEST_F(Assinatura, OfEachPartOfABatchIsMadeUnderTheNamespacesThatItTravelsIn)
{
    // The parts take the batch's default namespace, which a signature made over them apart would not cover.
    const QByteArray lote = "<p:envio xmlns:p='urn:lote' xmlns='urn:rps'><p:lote Id='L1'>"
                            "<Rps><InfRps Id='R1'><x>A &amp; B</x></InfRps></Rps>"
                            "<Rps><InfRps Id='R2'><x>&lt;C&gt;</x></InfRps></Rps></p:lote></p:envio>";
    // With cadaInfElement set, no enclosing element is named: each InfRps gets its signature right
    // after its own end tag, with a reference to its own Id.
    AlvoDaAssinatura cada{{}, "InfRps"};
    cada.cadaInfElement = true;
    const QByteArray assinado = ssl.Assinar(lote, cada);
    EXPECT_EQ(assinado.count("</InfRps><Signature "), 2);
    EXPECT_THAT(assinado, Contem(R"(<Reference URI="#R1">)"));
    EXPECT_THAT(assinado, Contem(R"(<Reference URI="#R2">)"));
    // The batch is signed last because its signature covers the two already inside it. Signed
    // first, p:lote would be changed by the later insertions and its digest would no longer match.
    const QByteArray comLote = ssl.Assinar(assinado, {"p:lote", "p:lote"});
    // The XPath picks one signature per run, two of the parts and one of the batch, as xmlsec1
    // checks a single signature at a time. It is also told which attributes are Ids, since no DTD
    // declares them.
    for (int i = 1; i <= 3; ++i) {
        const Execucao xmlsec = Executar("xmlsec1",
                                         {"--verify", "--trusted-pem", AutoridadeDeTeste::Padrao().ArquivoCA(),
                                          "--id-attr:Id", "urn:rps:InfRps", "--id-attr:Id", "urn:lote:lote",
                                          "--node-xpath", QString("(//*[local-name()='Signature'])[%1]").arg(i), "-"},
                                         comLote);
        EXPECT_EQ(xmlsec.codigo, 0) << i << ": " << xmlsec.erros.toStdString() << comLote.toStdString();
    }
    // When no element has the name, the call fails instead of returning the batch unsigned.
    EXPECT_THAT(MensagemLancada([&] {
                    ssl.Assinar(lote, {{}, "InfNFe", {}, true});
                }),
                Contem("Não encontrei o elemento a assinar: InfNFe"));
}

// What canonical XML takes from around the signed element, and leaves out inside it, as xmlsec reads it.
TEST_F(Assinatura, OverAnElementTakesWhatItInheritsAndLeavesOutCommentsAndItself)
{
    // In the first case infNFe inherits the prefix a, the default namespace and xml:lang from its
    // ancestors, and all three enter its canonical form. In the second both names are lote, so the
    // signature lies inside the element that it signs and has to be left out of the digest.
    const std::pair<QByteArray, AlvoDaAssinatura> casos[] = {
        {"<r xmlns:a='urn:a' xml:lang='pt'><!-- fora --><NFe xmlns='urn:nfe'><infNFe Id='NFe1' versao='4.00'>"
         "<!-- dentro --><a:x b='1' a:c='2'>1&#13;</a:x><?pi ok?><y/></infNFe></NFe></r>",
         {"NFe", "infNFe"}},
        {"<envio xmlns='urn:lote'><lote Id='L1'><x>A &amp; B<!-- c --></x></lote></envio>", {"lote", "lote"}},
    };
    for (const auto& [documento, alvo] : casos) {
        const QByteArray assinado = ssl.Assinar(documento, alvo);
        const QByteArray elemento = alvo.infElement;
        EXPECT_TRUE(XmlsecAceita(assinado, elemento)) << assinado.toStdString();
        EXPECT_EQ(ssl.VerificarAssinatura(assinado, elemento).MsgErro, "") << assinado.toStdString();
    }
}

// Canonical XML fails on a relative namespace URI anywhere in the document that it reads: a signature in one is
// refused, naming it, whether it refers to an element or to the whole document, and beside the signed part as well.
TEST_F(Assinatura, InADocumentWithARelativeNamespaceIsRefusedNamingIt)
{
    for (const QByteArray& relativo : {QByteArray("<envio xmlns='NFe'><lote Id='L1'><x>1</x></lote></envio>"),
                                       QByteArray("<envio><lote Id='L1'><x>1</x></lote><y xmlns='NFe'/></envio>")})
        for (const AlvoDaAssinatura& sobre : {AlvoDaAssinatura{"envio", "lote"}, AlvoDaAssinatura{"envio"}})
            EXPECT_THAT(MensagemLancada([&] { ssl.Assinar(relativo, sobre); }),
                        Contem("o namespace \"NFe\", uma URI relativa"));
}

TEST_F(Assinatura, MadeByXmlsecIsAcceptedUntilSomethingChanges)
{
    // The template goes where the component would put its signature, before the closing NFe tag,
    // and xmlsec1 fills in its values.
    const QByteArray modelo = nota.chopped(6) + TSignature{"1"}.GerarXML() + "</NFe>";
    const ParDeChaves par = Ac().EmitirParaEmpresa();
    // The option --privkey-pem takes the key and its certificate as one list parted by a comma.
    const QString chave = pasta.Gravar("k.pem", par.ChavePem()) + ',' + pasta.Gravar("c.pem", par.CertificadoPem());
    // The declaration is removed because some cases below wrap the text in another element, where
    // a declaration would make the XML malformed.
    const QByteArray assinada = RetirarDeclaracao(
        Executar("xmlsec1", {"--sign", "--privkey-pem", chave, "--id-attr:Id", "infNFe", "-"}, modelo).saida);
    // The untouched document has to pass first; otherwise the refusals below could come from the
    // signing and not from the changes.
    ASSERT_EQ(ssl.VerificarAssinatura(assinada, "infNFe").MsgErro, "");

    const auto com = [&](const char* de, const char* para) { return QByteArray(assinada).replace(de, para); };
    // The first change breaks the digest of infNFe. The blank in SignedInfo leaves that digest
    // alone and breaks the signature over it. In the two wrapped cases an unsigned infNFe comes
    // before the signed one: with an Id of its own it is reported as unsigned, and with the same
    // Id it does not match.
    const std::pair<QByteArray, const char*> casos[] = {
        {com("car</x>", "cas</x>"), "não confere"},
        {com("<SignedInfo>", "<SignedInfo> "), "não confere"},
        {"<r><infNFe Id='NFe2'>falsa</infNFe>" + assinada + "</r>", "não está assinado"},
        {"<r><infNFe Id='NFe1'>falsa</infNFe>" + assinada + "</r>", "não confere"},
        {com("<X509Certificate>", "<X509Certificate>AAAA"), "certificado válido"},
        {nota, "não está assinado"},
        {assinada.chopped(20), "XML inválido"},
    };
    for (const auto& [xml, motivo] : casos)
        EXPECT_THAT(ssl.VerificarAssinatura(xml, "infNFe").MsgErro, Contem(motivo));
}

TEST_F(Assinatura, OfAHashIsWhatOpensslGives)
{
    // The key must be the same one that the fixture installed, and the signature must have no
    // random part, for the two results to be equal byte for byte.
    const QString chave = pasta.Gravar("k.pem", Ac().EmitirParaEmpresa().ChavePem());
    EXPECT_EQ(ssl.CalcHash("abc", dgstSHA1, outBase64, TDFeSSL::Hash::Assinado),
              Executar("openssl", {"dgst", "-sha1", "-sign", chave}, "abc").saida.toBase64());
    EXPECT_EQ(ssl.CalcHash("abc", dgstMD5, outHexa), QByteArray("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MensagemLancada([&] { ssl.CalcHash("", dgstSHA1, outHexa); }), "Stream vazio");
}

QByteArray Xsd(const QByteArray& conteudo)
{
    return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'>" + conteudo + "</xs:schema>";
}

TEST_F(Schemas, AreFoundInAnyCaseAndCompiledOnce)
{
    // The folder has a blank and an accented letter, and the include spells tipos.xsd in other
    // case than the file, so libxml2 could not open it by that name on a file system that tells
    // case apart.
    const QString tipos = pasta.Gravar("Esquemas ç/Tipos.xsd", Xsd("<xs:element name='n' type='xs:int'/>"));
    pasta.Gravar("Esquemas ç/NFe_v3.10.XSD", Xsd("<xs:include schemaLocation='tipos.xsd'/>"));
    conf.Arquivos.PathSchemas = "Esquemas ç";
    // The highest version not above the one asked for is chosen: 4.0 finds v3.10, read as 3.1,
    // while 2.0 lies below the only file and gives an empty path.
    const ArquivoSchema schema = componente.AchaArquivoSchema("nfe", 4.0);
    EXPECT_EQ(schema.Versao, 3.1);
    EXPECT_EQ(componente.AchaArquivoSchema("nfe", 2.0).Caminho, "");

    EXPECT_EQ(ssl.Validar("<n>1</n>", componente.PathSchemas() + "nfe_v3.10.xsd").MsgErro, "");
    // The included file is deleted after the first validation. The next one can succeed in judging
    // the text only with the schema already compiled, although its path is now spelled in other
    // case.
    ApagarArquivo(tipos);
    EXPECT_THAT(ssl.Validar("<n>um</n>", schema.Caminho).MsgErro, Contem("'um'"));
    EXPECT_THAT(ssl.Validar("<n>1", schema.Caminho).MsgErro, Contem("XML inválido"));
    EXPECT_EQ(MensagemLancada([&] { ssl.Validar("<n/>", ""); }), "Arquivo de Schema não especificado");
    EXPECT_EQ(MensagemLancada([&] { ssl.Validar("<n/>", "/x.xsd"); }), "Arquivo \r\n/x.xsd\r\nNão encontrado");
}

TEST_F(Schemas, ThePublishedOnesCompileAndJudge)
{
    conf.Arquivos.PathSchemas = DadoCompartilhado("schemas/nfe");
    if (conf.Arquivos.PathSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const QByteArray pedido = "<consStatServ xmlns='http://www.portalfiscal.inf.br/nfe' versao='4.00'><tpAmb>2</tpAmb>"
                              "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>";
    EXPECT_TRUE(ssl.Validar(pedido, componente.AchaArquivoSchema("consStatServ", 4).Caminho));
    // A well-formed document that is valid under its own schema must still fail under that of
    // another message.
    EXPECT_FALSE(ssl.Validar(pedido, componente.AchaArquivoSchema("nfe", 3.1).Caminho));
}

QByteArray Canonica(xmlDoc* documento)
{
    xmlChar* texto = nullptr;
    // libxml2 gives a negative size on failure, which becomes 0 and so an empty result. The bytes
    // are copied into the QByteArray before xmlFree releases them.
    const int tamanho = xmlC14NDocDumpMemory(documento, nullptr, XML_C14N_1_0, nullptr, 1, &texto);
    const QByteArray canonica(reinterpret_cast<const char*>(texto), std::max(tamanho, 0));
    xmlFree(texto);
    return canonica;
}

TEST_F(Assinatura, LeavesTheTreeOfTheSignedTextForItsValidationAlone)
{
    const QString schema =
        pasta.Gravar("nfe.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:nfe' "
                                "elementFormDefault='qualified'><xs:element name='NFe'><xs:complexType><xs:sequence>"
                                "<xs:element name='infNFe'><xs:complexType><xs:sequence><xs:element name='x'/>"
                                "<xs:element name='y'/></xs:sequence><xs:attribute name='Id' type='xs:ID'/>"
                                "</xs:complexType></xs:element><xs:any namespace='http://www.w3.org/2000/09/xmldsig#' "
                                "processContents='skip'/></xs:sequence></xs:complexType></xs:element></xs:schema>");

    // Signing gives the text together with a tree of it. That tree must have the same canonical
    // form as a fresh parse of the text, or validating by it could judge something other than what
    // is sent.
    const TextoComArvore comArvore = AssinarXmlComArvore(nota, alvo, ssl.CarregarCertificado());
    ASSERT_TRUE(comArvore.arvore);
    const Dono<xmlDoc, &xmlFreeDoc> lida(
        xmlReadMemory(comArvore.texto.constData(), static_cast<int>(comArvore.texto.size()), nullptr, nullptr, 0));
    EXPECT_EQ(Canonica(comArvore.arvore.get()), Canonica(lida.get()));

    // A text changed after signing is judged as it is, not by the tree of the one signed.
    const QByteArray assinada = ssl.Assinar(nota, alvo);
    EXPECT_EQ(ssl.Validar(assinada, schema).MsgErro, "");
    // The validation above may have used up the tree of the earlier signing, so the note is signed
    // again to have one at hand when the altered text is validated.
    ssl.Assinar(nota, alvo);
    EXPECT_THAT(ssl.Validar(QByteArray(assinada).replace("<y></y>", "<z></z>"), schema).MsgErro, Contem("elemento z"));

    // The tree serves only a root of this name prefix and namespace: the nfeProc wrapper fails on
    // the first and the urn:cte copy on the second.
    const Familia nfe{"NFe", "urn:nfe"};
    const QByteArray declaracao = kDeclaracaoUtf8;
    const struct {
        QByteArray texto;
        bool daArvore;
    } casos[] = {
        {nota, true},
        {declaracao + nota, true},
        {declaracao + '\n' + nota, false}, // errors would be told a line off
        {"<nfeProc xmlns='urn:nfe'>" + nota + "</nfeProc>", false},
        {QByteArray(nota).replace("urn:nfe", "urn:cte"), false},
    };
    for (const auto& caso : casos) {
        const QByteArray texto = ssl.Assinar(caso.texto, alvo);
        const std::optional<Veredito> veredito = ssl.ValidarRecemAssinado(texto, nfe, schema);
        EXPECT_EQ(veredito.has_value(), caso.daArvore) << caso.texto.constData();
        // Where no verdict was given, an empty one takes its place, so this line checks only the
        // cases answered from the tree.
        EXPECT_EQ(veredito.value_or(Veredito{}).MsgErro, "");
        EXPECT_FALSE(ssl.ValidarRecemAssinado(texto, nfe, schema)) << "kept for one validation only";
    }
}

TEST_F(Assinatura, NoParseLoadsAnEntityOrTouchesTheNetwork)
{
    // The server only listens. The addresses in the documents, the extra reference and the schema
    // include all lead to it, so the empty list of requests at the end covers every attempt above.
    const ServidorHttp servidor(ServidorHttp::Seguranca::Nenhuma);
    const QByteArray url = servidor.Url("/x").toUtf8();
    const QString schema = pasta.Gravar("n.xsd", Xsd("<xs:element name='NFe'/>"));
    for (const QByteArray& origem : {url, "file://" + pasta.Gravar("segredo", "sigilo").toUtf8()}) {
        const QByteArray hostil = "<!DOCTYPE NFe SYSTEM '" + origem + "' [<!ENTITY e SYSTEM '" + origem +
                                  "'>]><NFe><infNFe Id='a'>&e;</infNFe></NFe>";
        EXPECT_THAT(MensagemLancada([&] { ssl.Assinar(hostil, alvo); }), Contem("DOCTYPE"));
        EXPECT_THAT(ssl.VerificarAssinatura(hostil, "infNFe").MsgErro, Contem("DOCTYPE"));
        EXPECT_THAT(ssl.Validar(hostil, schema).MsgErro, Contem("DOCTYPE"));
    }
    // The text starts by closing the genuine Reference and ends with an end tag of its own, so
    // putting it in place of that end tag leaves two references, the second pointing outside the
    // document.
    const QByteArray referencia =
        "</Reference><Reference URI='" + url +
        "'><DigestMethod Algorithm='http://www.w3.org/2000/09/xmldsig#sha1'/><DigestValue/></Reference>";
    EXPECT_FALSE(ssl.VerificarAssinatura(ssl.Assinar(nota, alvo).replace("</Reference>", referencia), "infNFe"));
    EXPECT_THROW(ssl.Validar(nota, pasta.Gravar("r.xsd", Xsd("<xs:include schemaLocation='" + url + "'/>"))),
                 EVEVaDFeErro);
    EXPECT_TRUE(servidor.Pedidos().empty());
}

} // namespace
} // namespace velvora::dfe
