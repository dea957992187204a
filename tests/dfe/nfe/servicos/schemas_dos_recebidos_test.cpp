// The notes that the national services hand over are held to the published schemas before any is kept.
#include "sefaz.h"

#include "base/texto.h"
#include "dfe/nfe/texto_de_notas.h"

#include <QRegularExpression>

namespace velvora::nfe {
namespace {

using namespace test;
using testing::AllOf;

struct SchemasDosRecebidos : TesteComSefaz {
    /// A signed note of layout 4.00 in the list.
    NotaFiscal& Assinada()
    {
        NotaFiscal& nota = componente.NotasFiscais.Add();
        nota.NFe = NotaDeExemplo(2);
        nota.NFe.infNFe.Versao = 4.0;
        Totalizar(nota.NFe);
        nota.Assinar();
        return nota;
    }

    /// Its authorisation of layout 4.00, with a reason of `letras` letters.
    static QByteArray Protocolo(const NotaFiscal& nota, int letras = 24)
    {
        return R"(<protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>)" +
               Tag("chNFe", nota.NumID()) + Tag("dhRecbto", "2024-03-15T10:31:00-03:00") + Tag("nProt", kProtocolo) +
               Tag("digVal", nota.NFe.signature.DigestValue) + "<cStat>100</cStat>" +
               Tag("xMotivo", QString(letras, 'M')) + "</infProt></protNFe>";
    }

    /// The note with its protocol, on lines of their own: what the published procNFe takes.
    QByteArray NFeProc()
    {
        const NotaFiscal& nota = Assinada();
        chave_ = nota.NumID();
        const QByteArray xml = R"(<nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)"
                               "\n" +
                               ElementoNFe(nota.XMLOriginal()) + "\n" + Protocolo(nota) + "\n</nfeProc>";
        componente.NotasFiscais.Clear();
        return xml;
    }

    QString chave_;
};

/// Where the end of the first `marca` lies in the text: its line, and the column of its last character.
std::pair<int, int> FimDe(const QByteArray& texto, const QByteArray& marca)
{
    const QByteArray antes = texto.first(texto.indexOf(marca) + marca.size());
    return {int(antes.count('\n')) + 1, int(QString::fromUtf8(antes.sliced(antes.lastIndexOf('\n') + 1)).size())};
}

// A distribution or download that brings a note which the schema refuses is refused whole, naming the note and the
// place in it where the schema complained, and nothing of it is stored; a valid note is stored as it came.
TEST_F(SchemasDosRecebidos, ANoteThatTheSchemaRefusesIsNeitherDistributedNorDownloaded)
{
    // Signed without being stored, so that only what the services keep is there.
    conf.Arquivos.Salvar = false;
    const QByteArray valida = NFeProc();
    conf.Arquivos.Salvar = true;
    ASSERT_TRUE(XmllintAceita(valida, Schema("procNFe_v4.00")));
    // An item's quantity of five decimal places, which the schema's pattern refuses, where the distribution's summary
    // of the note does not read.
    const QByteArray invalida = QByteArray(valida).replace("</qCom>", "9</qCom>");
    const auto [linha, coluna] = FimDe(invalida, "</qCom>");
    const QString lugar = QString("Linha %1, coluna %2, elemento qCom").arg(linha).arg(coluna + 1);

    const auto distribuir = [&](const QByteArray& nota) {
        Responder("nfeDistDFeInteresseResult",
                  Retorno("retDistDFeInt", 138,
                          Tag("ultNSU", "000000000000007") + Tag("maxNSU", "000000000000007") +
                              R"(<docZip NSU="000000000000007" schema="procNFe_v4.00.xsd">)" + Compactado(nota) +
                              "</docZip>"));
        return componente.DistribuicaoDFePorUltNSU(35, kCnpjDoEmitente, "6");
    };
    EXPECT_THAT(MensagemLancada([&] { distribuir(invalida); }),
                AllOf(Contem("O documento de NSU 000000000000007: "), Contem("Schema publicado"), Contem(lugar)));
    EXPECT_TRUE(Arquivos().filter(QRegularExpression(chave_ + "-nfe\\.xml$")).isEmpty())
        << Arquivos().join(" ").toStdString();

    const auto baixar = [&](const QByteArray& nota) {
        Responder("nfeDownloadNFResult",
                  Retorno("retDownloadNFe", 139,
                          R"(<retNFe>)" + Tag("chNFe", chave_) + "<cStat>140</cStat><xMotivo>Disponivel</xMotivo>" +
                              "<procNFe schema=\"procNFe_v4.00.xsd\">" + nota + "</procNFe></retNFe>"));
        componente.DownloadNFe.Download.CNPJ = kCnpjDoEmitente;
        componente.DownloadNFe.Download.Chaves = QStringList{chave_};
        return componente.Download();
    };
    // The note's reader holds it to its types as the schema does, and refuses it at the same element.
    EXPECT_THAT(MensagemLancada([&] { baixar(invalida); }), Contem("o elemento <qCom> não tem um valor do seu tipo"));
    EXPECT_TRUE(Arquivos().filter(QRegularExpression(chave_ + "-nfe\\.xml$")).isEmpty())
        << Arquivos().join(" ").toStdString();

    ASSERT_TRUE(distribuir(valida));
    EXPECT_FALSE(Arquivos().filter(QRegularExpression(chave_ + "-nfe\\.xml$")).isEmpty())
        << Arquivos().join(' ').toStdString();
}

// A consultation whose protocol the schema refuses (a reason longer than its 255 letters) would make the note kept one
// that it refuses: the answer is refused, naming the note and the place, and neither the entry nor its file changes.
// The same answer with a reason of the schema's length is kept.
TEST_F(SchemasDosRecebidos, AConsultationWhoseProtocolTheSchemaRefusesKeepsNothing)
{
    conf.WebServices.Params = TabelaDeServicos({"NFe_SP_H"}, {"NfeConsultaProtocolo_4.00"});
    NotaFiscal& nota = Assinada();
    const QString chave = nota.NumID();
    const QByteArray assinada = nota.XMLOriginal();
    const QByteArray guardada = Salvo(chave + "-nfe.xml");
    const auto responder = [&](int letras) {
        Responder("nfeConsultaNF2Result", Retorno("retConsSitNFe", 100, Tag("chNFe", chave) + Protocolo(nota, letras)));
    };

    responder(256);
    EXPECT_THAT(MensagemLancada([&] { componente.Consultar(); }),
                AllOf(Contem("A NF-e " + chave + " com o protocolo da resposta: "), Contem("Schema publicado"),
                      Contem(", elemento xMotivo: o valor tem 256 caracteres, e o máximo é 255.")));
    EXPECT_EQ(nota.XMLOriginal(), assinada);
    EXPECT_EQ(Salvo(chave + "-nfe.xml"), guardada);

    responder(255);
    ASSERT_TRUE(componente.Consultar());
    EXPECT_TRUE(XmllintAceita(Salvo(chave + "-nfe.xml"), Schema("procNFe_v4.00")));
}

} // namespace
} // namespace velvora::nfe
