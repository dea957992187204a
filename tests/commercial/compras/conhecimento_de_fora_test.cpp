// A carrier's processed CT-e of each mode changed by hand where a change of one value does not reach: the mode's
// group inside infModal, the markup around its values. Each is imported into a real store, without the published
// schemas and with them: stored with its value right, or refused at its element with nothing stored.
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "dfe/hostis_respostas.h"
#include "dfe/xml/texto_xml.h"
#include "support/cte/corpus.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/mutacoes/mutacoes.h"
#include "support/net/certificados_de_teste.h"

#include <QRegularExpression>

namespace velvora {
namespace {

using namespace test;
using test::hostis::Trocar;

// Imports altered CT-e into a store and compares what was stored, or why the text was refused,
// with a table of expectations. Each altered text is first judged by the published schemas, then
// goes through Importar twice, with an empty schema path and with the schema folder. Importar
// empties the purchases, reads, stores, and answers with one string: the rows listed by Guardadas,
// or the refusal's message behind "recusa: ". The contact inserted by the constructor has to exist
// before an import, since its id is handed over as the supplier.
class ConhecimentoDeFora : public TesteComBanco {
protected:
    ConhecimentoDeFora()
    {
        fornecedor = db.Insert("contato", {{"NOME", "TRANSPORTES"}, {"CNPJ_CPF", kCnpjDaTransportadora}});
    }

    // Lists the stored purchases in the order of their ids as "key|total;", so an empty table
    // gives an empty string, which is what the refusals are compared with. QString::number with
    // its defaults keeps six significant digits. The expected strings in the tests are built with
    // the same call, so the two have to change together.
    QString Guardadas()
    {
        QString tudo;
        for (const Row& compra : db.Select("select chave_nfe, valor_total from compras order by id"))
            tudo += compra["CHAVE_NFE"].Text() + "|" + QString::number(compra["VALOR_TOTAL"].Float()) + ";";
        return tudo;
    }

    // Returns the stored rows or "recusa: " and the message, so that a test compares a single
    // string for both outcomes. Only Erro counts as a refusal; another exception leaves this
    // method and fails the test.
    QString Importar(const QByteArray& xml, const QString& schemas)
    {
        // The loops import the same key again and again. Without this, the rows of an earlier case
        // would appear in the answer of the next one.
        db.Execute("delete from compras");
        try {
            // The range is evaluated once, before the first ImportaConhecimento, so a refusal
            // while reading comes before anything is stored.
            for (const cte::TCTe& cte :
                 LerConhecimentosDoTransportadorComSchemas(pasta.Gravar("cte.xml", xml), schemas))
                ImportaConhecimento(compras, cte, fornecedor);
            return Guardadas();
        } catch (const Erro& erro) {
            return "recusa: " + MensagemDe(erro);
        }
    }

    Compras compras{ctx};
    int fornecedor = 0;
};

TEST_F(ConhecimentoDeFora, EachModesGroupIsReadAsXMLSaysAndRefusedAtItsElementOutOfItsType)
{
    const QString pastaDeSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDeSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    // The schema's name is spelled out for each mode because it does not follow from the tag:
    // multimodal goes with cteMultiModal, which lacks the "cteModal" that the other five begin
    // with. The field has to be a leaf, since the cases below put comments, CDATA and blanks
    // inside its value.
    const struct {
        cte::TcteModal modal;
        const char* tag;
        const char* schema;
        const char* campo; ///< a leaf of the mode's group
    } modos[] = {
        {cte::mdRodoviario, "rodo", "cteModalRodoviario", "RNTRC"},
        {cte::mdAereo, "aereo", "cteModalAereo", "dPrevAereo"},
        {cte::mdAquaviario, "aquav", "cteModalAquaviario", "vPrest"},
        {cte::mdFerroviario, "ferrov", "cteModalFerroviario", "tpTraf"},
        {cte::mdDutoviario, "duto", "cteModalDutoviario", "dIni"},
        {cte::mdMultimodal, "multimodal", "cteMultiModal", "COTM"},
    };
    // This judge sees the whole processed document but leaves the content of the mode's group
    // open, so a second judge with the mode's own schema is made inside the loop.
    const JuizDeSchema doDocumento(pastaDeSchemas + "/procCTe_v3.00.xsd");
    for (const auto& modo : modos) {
        SCOPED_TRACE(modo.tag);
        cte::TCTe modelo = CTeDeExemplo(modo.modal);
        const QByteArray xml = CTeProcessado(modelo, certificado);
        const QString chave = modelo.infCTe.Chave();
        const JuizDeSchema doModo(pastaDeSchemas + '/' + modo.schema + "_v3.00.xsd");
        const QByteArray abre = '<' + QByteArray(modo.tag) + '>', fecha = "</" + QByteArray(modo.tag) + '>';
        const QByteArray campo = modo.campo, abreCampo = '<' + campo + '>';
        const QByteArray grupo = abre + dfe::RetornarConteudoEntre(xml, abre, fecha) + fecha;
        const QByteArray valor = dfe::RetornarConteudoEntre(grupo, abreCampo, "</" + campo + '>');
        // The comment case splits the value after its first byte with first(1) and sliced(1),
        // which needs at least one byte. A value of one byte leaves an empty second piece, and the
        // comment then stands at the value's end.
        ASSERT_FALSE(valor.isEmpty()) << modo.campo;
        // The text with the first `de` of the mode's group made `para`.
        const auto noGrupo = [&](const QByteArray& de, const QByteArray& para) {
            // The change is made inside the group and the group is then put back, because a
            // field's tag may occur earlier in the CT-e. For the mode "aquav" the field is vPrest,
            // which is also the name of the CT-e's own group of totals: a direct replacement would
            // hit that one.
            return Trocar(xml, grupo, Trocar(grupo, de, para));
        };
        const struct {
            const char* caso;
            QByteArray xml;
            const char* elemento; ///< of the refusal; none where the CT-e is stored
            // Kept apart from `elemento` because the two schemas can disagree. With
            // versaoModal="3.0" the mode's group is untouched and its schema accepts it, while the
            // document is still refused at infModal.
            bool validoPeloModo;  ///< the mode's schema's verdict on its group
        } casos[] = {
            {"the CT-e as the authority gave it", xml, nullptr, true},
            {"the mode's value with a comment inside",
             noGrupo(abreCampo + valor, abreCampo + valor.first(1) + "<!-- x -->" + valor.sliced(1)), nullptr, true},
            {"the mode's value in CDATA", noGrupo(abreCampo + valor, abreCampo + "<![CDATA[" + valor + "]]>"), nullptr,
             true},
            {"the mode's group in the default namespace of the CT-e",
             Trocar(xml, abre, '<' + QByteArray(modo.tag) + " xmlns=\"" + cte::kNameSpaceCTe + "\">"), nullptr, true},
            {"the mode's group in another default namespace",
             Trocar(xml, abre, '<' + QByteArray(modo.tag) + " xmlns=\"http://example.com/outra\">"), modo.tag, false},
            {"the mode's value under a prefix of another namespace",
             Trocar(xml, grupo,
                    Trocar(Trocar(grupo, abreCampo, "<o:" + campo + " xmlns:o=\"http://example.com/outra\">"),
                           "</" + campo + '>', "</o:" + campo + '>')),
             modo.campo, false},
            {"the mode's group twice", Trocar(xml, grupo, grupo + grupo), modo.tag, false},
            {"the mode's value of referenced blanks", noGrupo(abreCampo + valor, abreCampo + "&#32;&#32;"), modo.campo,
             false},
            {"the mode's value after a referenced blank", noGrupo(abreCampo + valor, abreCampo + "&#32;" + valor),
             modo.campo, false},
            {"the mode's version of another form", Trocar(xml, "versaoModal=\"3.00\"", "versaoModal=\"3.0\""),
             "infModal", true},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.caso);
            // A text is valid only if both schemas take it. Comparing that with the table before
            // importing shows a wrong expectation apart from a wrong reading.
            const bool valido = doDocumento.Aceita(caso.xml) && caso.validoPeloModo;
            EXPECT_EQ(valido, caso.elemento == nullptr) << doDocumento.Queixa().toStdString();
            // The mode's schema judges its group alone, where the group stands once and plain.
            if (caso.xml.count(abre) == 1) {
                // The count is 0 where an xmlns was added to the group's tag and 2 where the group
                // was doubled, so those cases skip this check. A prefixed value leaves the group's
                // tag plain and is judged here.
                EXPECT_EQ(doModo.Aceita(ElementoDoModal(caso.xml, modo.tag)), caso.validoPeloModo)
                    << doModo.Queixa().toStdString();
            }
            for (const QString& schemas : {QString(), pastaDeSchemas}) {
                SCOPED_TRACE(schemas.isEmpty() ? "without the schemas" : "with the schemas");
                const QString lido = Importar(caso.xml, schemas);
                if (!caso.elemento) {
                    EXPECT_EQ(lido, chave + "|" + QString::number(modelo.vPrest.vTPrest.ToDouble()) + ";");
                    continue;
                }
                EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
                EXPECT_TRUE(lido.contains(caso.elemento)) << lido.toStdString();
                // The (?i) lets the place stand at the start of a sentence ("Linha 3, coluna 40")
                // or inside one.
                EXPECT_TRUE(lido.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << lido.toStdString();
                // Importar returned the message and not the rows, so the table is asked again.
                EXPECT_EQ(Guardadas(), "");
            }
        }
    }
}

// The groups that the CT-e's model does not keep (the system's maker, the issuer's substitute registration) are held
// to their types all the same: the CT-e is stored as it is, and one whose value in them is out of its type is refused
// at its element, with nothing stored.
TEST_F(ConhecimentoDeFora, AValueOfAGroupThatTheModelDoesNotKeepIsRefusedAtItsElementOutOfItsType)
{
    const QString pastaDeSchemas = DadoCompartilhado("schemas/cte");
    if (pastaDeSchemas.isEmpty())
        GTEST_SKIP() << "the published schemas are not beside the repository";
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    cte::TCTe modelo = CTeDeExemplo();
    const QByteArray escrito = CTeProcessado(modelo, certificado);
    // Both groups are spliced in by hand below. If the writer started to emit either of them, the
    // text would hold it twice and the first case would fail for another reason.
    ASSERT_FALSE(escrito.contains("<infRespTec>"));
    ASSERT_FALSE(escrito.contains("<IEST>"));
    // The substitute registration right after the issuer's own.
    QByteArray xml = Trocar(escrito, "</infCte>",
                            "<infRespTec><CNPJ>55666777000181</CNPJ><xContato>Suporte Fiscal</xContato><email>"
                            "suporte@sistemas.com.br</email><fone>1140041234</fone></infRespTec></infCte>");
    // The search for </IE> starts at <emit>, so that the registration of another party is not hit.
    // The 5 is the length of "</IE>", which puts IEST right behind the issuer's own registration.
    // The text changes after it was signed, so the cases expect a verdict on form and types and
    // not on the digest.
    xml.insert(xml.indexOf("</IE>", xml.indexOf("<emit>")) + 5, "<IEST>354123456789</IEST>");
    const JuizDeSchema juiz(pastaDeSchemas + "/procCTe_v3.00.xsd");
    const struct {
        const char* caso;
        // Each `de` carries the value along with its tag: a bare <CNPJ> would match the issuer's,
        // which comes before infRespTec. An empty `de` stands for the text with both groups
        // unaltered, which has to be stored.
        QByteArray de, para;
        const char* elemento; ///< of the refusal; none where the CT-e is stored
    } casos[] = {
        {"the CT-e with both", {}, {}, nullptr},
        {"the maker's CNPJ of 13 digits", "<CNPJ>55666777000181</CNPJ>", "<CNPJ>5566677700018</CNPJ>", "CNPJ"},
        {"the maker's contact of one letter", "<xContato>Suporte Fiscal</xContato>", "<xContato>S</xContato>",
         "xContato"},
        {"the maker's telephone with a sign", "<fone>1140041234</fone>", "<fone>-1140041234</fone>", "fone"},
        {"the maker's e-mail with no domain", "<email>suporte@sistemas.com.br</email>", "<email>suporte</email>",
         "email"},
        {"the substitute registration with letters", "<IEST>354123456789</IEST>", "<IEST>ISENTO</IEST>", "IEST"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QByteArray texto = caso.de.isEmpty() ? xml : Trocar(xml, caso.de, caso.para);
        EXPECT_EQ(juiz.Aceita(texto), caso.elemento == nullptr) << juiz.Queixa().toStdString();
        for (const QString& schemas : {QString(), pastaDeSchemas}) {
            SCOPED_TRACE(schemas.isEmpty() ? "without the schemas" : "with the schemas");
            const QString lido = Importar(texto, schemas);
            if (!caso.elemento) {
                EXPECT_EQ(lido, modelo.infCTe.Chave() + "|" + QString::number(modelo.vPrest.vTPrest.ToDouble()) + ";");
                continue;
            }
            EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
            EXPECT_TRUE(lido.contains(caso.elemento)) << lido.toStdString();
            EXPECT_TRUE(lido.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << lido.toStdString();
            EXPECT_EQ(Guardadas(), "");
        }
    }
}

} // namespace
} // namespace velvora
