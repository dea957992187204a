// The device's answer to a sale or a cancellation changed by hand where a change of one value does not reach: the
// markup around a value, a value of the last item, an identity of another form. Each is taken with its value right
// or refused at its element with nothing kept.
#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/hostis_respostas.h"
#include "support/sat/sat_de_teste.h"

#include <QRegularExpression>

namespace velvora::sat {
namespace {

using namespace test;

using test::hostis::Trocar;

// The constructor makes one accepted sale and keeps the document that the device issued for it in
// `emitido`. The tests alter copies of that document and send them back as the device's next
// answer, so each case differs from an answer known to be good only by the change it names.
class RespostasDeFora : public testing::Test {
protected:
    RespostasDeFora()
    {
        aparelho.Liga(sat);
        sat.ConfigArquivos = {true, true, true, true, true};
        PreencheVenda(sat);
        sat.EnviarDadosVenda();
        emitido = aparelho->emitido;
        // Bars part the fields of the answer, and %1 holds the place of the document in base64.
        // The key and the total beside it stay those of the constructor's sale, whatever document
        // is put in.
        linha = "0|06000|0000|Emitido|||%1|20240315103000|CFe" + QByteArray(kChaveDaVenda) + "|202.24||";
    }

    /// The answer to a sale that carries `cfe`: what the component took of it, or its refusal.
    QString Resposta(const QByteArray& cfe)
    {
        // The sale is filled in again for every answer, since the send before it has left its own
        // result in `sat`.
        PreencheVenda(sat);
        // QByteArray::replace changes its object in place, so a copy is filled and `linha` keeps
        // its %1 for the next case.
        aparelho->proximaResposta = QByteArray(linha).replace("%1", cfe.toBase64());
        try {
            sat.EnviarDadosVenda();
        } catch (const Erro& erro) {
            return "recusa: " + erro.Mensagem();
        }
        // What was taken is read back from the component and not from the bytes sent. The two
        // amounts go through arg(double), which writes at most six significant digits and drops
        // trailing zeros.
        const TCFe& lido = sat.CFe;
        return QString("%1|%2|%3|%4")
            .arg(lido.infCFe.ID, lido.Det.back().Prod.xProd)
            .arg(lido.Det.back().Prod.vItem.ToDouble())
            .arg(lido.Total.vCFe.ToDouble());
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    SorteioFixo sorteio;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho(), relogio, nullptr, sorteio}};
    QByteArray emitido, linha;
};

/// The text with the last occurrence of `de` made `para`.
QByteArray NoUltimo(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    // A missing `de` fails the test but does not stop it: the text comes back unchanged, because
    // there is no position at which to replace.
    const qsizetype onde = texto.lastIndexOf(de);
    EXPECT_GE(onde, 0) << de.toStdString();
    return onde < 0 ? texto : texto.replace(onde, de.size(), para);
}

TEST_F(RespostasDeFora, TheSalesDocumentIsReadAsXMLSaysAndAValueOutOfItsTypeIsRefusedAtItsElement)
{
    // Seven is the length of the opening xProd tag. The slice starts after the last such tag and
    // stops at the next angle bracket, so the element is rebuilt exactly as it stands in the
    // document and NoUltimo can find it.
    const QByteArray xProd =
        "<xProd>" + emitido.sliced(emitido.lastIndexOf("<xProd>") + 7).split('<').first() + "</xProd>";
    // The 15 taken off the length are the 7 characters of the opening tag and the 8 of the closing
    // one.
    const QString nome = QString::fromUtf8(xProd.sliced(7, xProd.size() - 15));
    // Splitting at the slash leaves the opening tag, the amount and the first bracket of the
    // closing tag; the rest of that tag is then put back.
    const QByteArray vItem = emitido.sliced(emitido.lastIndexOf("<vItem>")).split('/').first() + "/vItem>";
    const QString certo = QString("%1|%2|").arg(kChaveDaVenda, nome);
    // The amount passes through a double to be spelled as Resposta spells it: 10.00 in the
    // document would become 10 here.
    const QString valorDoItem = QString::number(QString(vItem.sliced(7).split('<').first()).toDouble());
    // Three decimals are made by cutting the 8 characters of the closing vItem tag and adding a 0,
    // so 10.00 would become 10.000. The comment is inserted after the first byte of the
    // description, which has to begin with an ASCII character for the text to stay valid UTF-8.
    const struct {
        const char* caso;
        QByteArray cfe;
        QString lido; ///< the start of what is read, or "<element>" of the refusal
    } casos[] = {
        {"the document as the device signed it", emitido, certo + valorDoItem},
        {"a byte order mark first", "\xEF\xBB\xBF" + emitido, certo + valorDoItem},
        {"the last item's description in CDATA",
         NoUltimo(emitido, xProd, "<xProd><![CDATA[" + nome.toUtf8() + "]]></xProd>"), certo + valorDoItem},
        {"the last item's description with a comment inside",
         NoUltimo(emitido, xProd, "<xProd>" + nome.toUtf8().insert(1, "<!-- x -->") + "</xProd>"), certo + valorDoItem},
        {"the last item's description of referenced blanks", NoUltimo(emitido, xProd, "<xProd>&#32;&#x20;</xProd>"),
         "<xProd>"},
        {"the last item's description of CDATA of blanks", NoUltimo(emitido, xProd, "<xProd><![CDATA[  ]]></xProd>"),
         "<xProd>"},
        {"the last item's value with a sign", NoUltimo(emitido, vItem, "<vItem>-" + vItem.sliced(7)), "<vItem>"},
        {"the last item's value with a referenced sign", NoUltimo(emitido, vItem, "<vItem>&#45;" + vItem.sliced(7)),
         "<vItem>"},
        {"the last item's value of three decimals", NoUltimo(emitido, vItem, vItem.chopped(8) + "0</vItem>"),
         "<vItem>"},
        {"the last item in another default namespace",
         NoUltimo(emitido, "<prod>", "<prod xmlns=\"http://example.com/outra\">"), "<prod>"},
        {"the issuer's CNPJ with a wrong check digit",
         QByteArray(emitido).replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>11222333000182</CNPJ>"), "<CNPJ>"},
        {"the issuer's CNPJ of 13 digits",
         QByteArray(emitido).replace("<CNPJ>11222333000181</CNPJ>", "<CNPJ>1122233300018</CNPJ>"), "<CNPJ>"},
        {"the consumer's CPF in a CNPJ element",
         QByteArray(emitido).replace("<CPF>12345678909</CPF>", "<CNPJ>12345678909</CNPJ>"), "<CNPJ>"},
        {"the consumer's CPF with a wrong check digit",
         QByteArray(emitido).replace("<CPF>12345678909</CPF>", "<CPF>12345678900</CPF>"), "<CPF>"},
        {"the total under a prefix of another namespace",
         QByteArray(emitido)
             .replace("<vCFe>", "<o:vCFe xmlns:o=\"http://example.com/outra\">")
             .replace("</vCFe>", "</o:vCFe>"),
         "vCFe>"},
    };
    const QString arquivo = sat.CFe.NomeArquivo;
    // Holds what the last accepted answer left on disk. An accepted case may write the file again,
    // so it is reread there; a refused one must leave these bytes as they are.
    QByteArray guardado = LerArquivo(arquivo);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString lido = Resposta(caso.cfe);
        // An expectation that starts or ends with an angle bracket names the element of a refusal.
        // The last case has only the closing bracket, because its element carries a prefix before
        // vCFe.
        if (!caso.lido.startsWith('<') && !caso.lido.endsWith('>')) {
            // Only the start is compared, because Resposta adds the total after the item's value.
            EXPECT_TRUE(lido.startsWith(caso.lido)) << lido.toStdString();
            guardado = LerArquivo(arquivo);
            continue;
        }
        EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
        EXPECT_TRUE(lido.contains(caso.lido)) << lido.toStdString();
        EXPECT_TRUE(lido.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << lido.toStdString();
        EXPECT_TRUE(LerArquivo(arquivo) == guardado) << "the file of the sale was written again";
    }
}

// The cancellation that the device answers, changed in the same ways: it is kept only when every value is of its type.
TEST_F(RespostasDeFora, TheCancellationsDocumentIsReadAsXMLSaysAndAValueOutOfItsTypeIsRefusedAtItsElement)
{
    // Cancels the constructor's sale, after which `emitido` on the device is the cancellation and
    // no longer the sale.
    sat.CancelarUltimaVenda();
    const QByteArray cancelamento = aparelho->emitido;
    const QString arquivo = sat.CFeCanc.NomeArquivo;
    // Without a file name, the comparisons of saved bytes below would prove nothing.
    ASSERT_FALSE(arquivo.isEmpty());
    QByteArray guardado = LerArquivo(arquivo);
    const QByteArray vCFe = "<vCFe>202.24</vCFe>";
    ASSERT_TRUE(cancelamento.contains(vCFe));
    const QByteArray xNome =
        "<xNome>" + cancelamento.sliced(cancelamento.indexOf("<xNome>") + 7).split('<').first() + "</xNome>";
    const struct {
        const char* caso;
        QByteArray cfe;
        const char* elemento; ///< of the refusal; none where it is taken
    } casos[] = {
        {"the cancellation as the device signed it", cancelamento, nullptr},
        {"a byte order mark first", "\xEF\xBB\xBF" + cancelamento, nullptr},
        {"its total of a character reference", Trocar(cancelamento, vCFe, "<vCFe>&#50;02.24</vCFe>"), nullptr},
        {"its total with a sign", Trocar(cancelamento, vCFe, "<vCFe>-202.24</vCFe>"), "<vCFe>"},
        {"its total with a referenced sign", Trocar(cancelamento, vCFe, "<vCFe>&#45;202.24</vCFe>"), "<vCFe>"},
        {"its total of three decimals", Trocar(cancelamento, vCFe, "<vCFe>202.240</vCFe>"), "<vCFe>"},
        {"its issuer's name of referenced blanks", Trocar(cancelamento, xNome, "<xNome>&#32;&#32;</xNome>"), "<xNome>"},
        {"its total in another default namespace",
         Trocar(cancelamento, "<vCFe>", "<vCFe xmlns=\"http://example.com/outra\">"), "vCFe"},
        {"the sale's key of another form", Trocar(cancelamento, "chCanc=\"CFe", "chCanc=\"CFE"), "chCanc"},
    };
    const QByteArray linhaDoCancelamento =
        "0|07000|0000|Cancelado|||%1|20240315103500|CFe" + QByteArray(kChaveDoCancelamento) + "|202.24||";
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Emptied before each answer, so that values found after an acceptance come from this
        // case, and an empty ID after a refusal shows that nothing of the answer was kept.
        sat.CFeCanc.Clear();
        aparelho->proximaResposta = QByteArray(linhaDoCancelamento).replace("%1", caso.cfe.toBase64());
        QString recusa;
        try {
            sat.CancelarUltimaVenda(QString("CFe") + kChaveDaVenda, "<CFeCanc/>");
        } catch (const Erro& erro) {
            recusa = erro.Mensagem();
        }
        // The character reference 50 is the digit 2, so that case must read 202.24 too and pass
        // the same checks as the untouched document.
        if (!caso.elemento) {
            guardado = LerArquivo(arquivo);
            EXPECT_EQ(recusa, "");
            EXPECT_EQ(sat.CFeCanc.Total.vCFe, Currency(202.24));
            EXPECT_EQ(sat.CFeCanc.infCFe.chCanc, QString("CFe") + kChaveDaVenda);
            continue;
        }
        EXPECT_TRUE(recusa.contains(caso.elemento)) << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << recusa.toStdString();
        EXPECT_TRUE(sat.CFeCanc.infCFe.ID.isEmpty());
        EXPECT_TRUE(LerArquivo(arquivo) == guardado) << "the file of the cancellation was written again";
    }
}

// The key that the device gives a document is its own, field by field, and its check digit its own: one that is not
// refuses the answer at the field's element, and nothing is kept.
TEST_F(RespostasDeFora, TheKeyThatTheDeviceGivesIsTheDocumentsOwn)
{
    const QString arquivo = sat.CFe.NomeArquivo;
    const QByteArray guardado = LerArquivo(arquivo);
    // The callback gives back the refusal without its prefix, which is 8 characters long, or an
    // empty string when the answer was taken. The saved file was read once, before the first
    // variant, because no variant may change it.
    ConferirCamposDaChave(emitido, "Id", kCamposDaChaveDoCFe, [&](const QByteArray& cfe) {
        const QString lido = Resposta(cfe);
        EXPECT_TRUE(LerArquivo(arquivo) == guardado) << "the file of the sale was written again";
        return lido.startsWith("recusa: ") ? lido.sliced(8) : QString();
    });
}

} // namespace
} // namespace velvora::sat
