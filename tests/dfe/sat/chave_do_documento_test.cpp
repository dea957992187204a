// A sale or a cancellation loaded from a file on disk is held to its key as the device's answer is: a key that
// disagrees with one field of its document, or whose own check digit is wrong, refuses the file at that field's
// element, and the document already loaded stays as it was.
#include "base/arquivos.h"
#include "dfe/erro.h"
#include "dfe/sat/extrato.h"
#include "support/dfe/juizes.h"
#include "support/sat/sat_de_teste.h"

namespace velvora::sat {
namespace {

using namespace test;

class ChaveDoDocumento : public testing::Test {
protected:
    ChaveDoDocumento()
    {
        aparelho.Liga(sat);
        sat.ConfigArquivos = {true, true, true, true, true};
        PreencheVenda(sat);
        sat.EnviarDadosVenda();
        venda = LerArquivo(sat.CFe.NomeArquivo);
        sat.CancelarUltimaVenda();
        cancelamento = LerArquivo(sat.CFeCanc.NomeArquivo);
    }

    /// Loads `xml`, written to a file, into `documento`: the refusal, or "" where it is taken. A refused file leaves
    /// the document and its file name as they were.
    template <class Documento>
    QString Carregar(Documento& documento, const QByteArray& xml)
    {
        const QByteArray antes = documento.AsXMLString();
        const QString nome = documento.NomeArquivo;
        const QString arquivo = pasta.Gravar("carregado.xml", xml);
        try {
            documento.LoadFromFile(arquivo);
        } catch (const EVEVaDFeErro& erro) {
            EXPECT_EQ(documento.AsXMLString(), antes);
            EXPECT_EQ(documento.NomeArquivo, nome);
            return erro.Mensagem();
        }
        EXPECT_EQ(documento.NomeArquivo, arquivo);
        return {};
    }

    /// `cancelamento` of the sale whose key is the one it names with the field at `inicio` made `valor`.
    QByteArray DeOutraVenda(qsizetype inicio, const QByteArray& valor) const
    {
        const qsizetype onde = cancelamento.indexOf("chCanc=\"CFe") + 11;
        return QByteArray(cancelamento)
            .replace(onde, 44, ComCampoNaChave(cancelamento.sliced(onde, 44), inicio, valor));
    }

    PastaTemporaria pasta;
    RelogioFixo relogio;
    SorteioFixo sorteio;
    AparelhoSat aparelho;
    TVEVaSAT sat{{pasta.Caminho(), relogio, nullptr, sorteio}};
    QByteArray venda, cancelamento;
};

TEST_F(ChaveDoDocumento, ASaleOrACancellationFromAFileIsTakenWithTheValuesOfItsKey)
{
    TCFe cfe;
    EXPECT_EQ(Carregar(cfe, venda), "");
    EXPECT_EQ(cfe.infCFe.ID, kChaveDaVenda);
    EXPECT_EQ(cfe.ide.nCFe, 4567);
    EXPECT_EQ(cfe.ide.nserieSAT, 900004019);
    EXPECT_EQ(cfe.Total.vCFe, Currency(202.24));
    // A sale that the device completed without its key is none that it wrote.
    QByteArray semChave = venda;
    semChave.replace(" Id=\"CFe" + QByteArray(kChaveDaVenda) + "\"", "");
    ASSERT_NE(semChave, venda);
    EXPECT_THAT(Carregar(cfe, semChave).toStdString(), testing::HasSubstr("atributo: Id em <infCFe>"));

    TCFeCanc canc;
    EXPECT_EQ(Carregar(canc, cancelamento), "");
    EXPECT_EQ(canc.infCFe.ID, kChaveDoCancelamento);
    EXPECT_EQ(canc.infCFe.chCanc, QString("CFe") + kChaveDaVenda);
    EXPECT_EQ(canc.ide.nCFe, 4568);
}

TEST_F(ChaveDoDocumento, ASaleOrACancellationWhoseKeyIsNotItsOwnIsRefusedAtTheFieldThatDisagrees)
{
    TCFe cfe;
    cfe.LoadFromFile(pasta.Gravar("venda.xml", venda));
    ConferirCamposDaChave(venda, "Id", kCamposDaChaveDoCFe, [&](const QByteArray& xml) { return Carregar(cfe, xml); });
    TCFeCanc canc;
    canc.LoadFromFile(pasta.Gravar("cancelamento.xml", cancelamento));
    ConferirCamposDaChave(cancelamento, "Id", kCamposDaChaveDoCFe,
                          [&](const QByteArray& xml) { return Carregar(canc, xml); });
}

// The sale's key that a cancellation names is of the cancellation's state, issuer and model, of the month that infCFe's
// own dEmi gives the sale, and of a right check digit. The fields of the sale that the cancellation does not hold
// (its device, number and code) are taken as the key gives them.
TEST_F(ChaveDoDocumento, ACancellationOfASaleThatItsKeyCannotBeIsRefused)
{
    TCFeCanc canc;
    canc.LoadFromFile(pasta.Gravar("cancelamento.xml", cancelamento));
    ConferirCamposDaChave(cancelamento, "chCanc",
                          {{"a state", 0, "33", "<cUF", "<ide>"},
                           {"a month of the sale", 2, "2404", "<dEmi", "<infCFe"},
                           {"an issuer", 6, "11444777000161", "<CNPJ", "<emit>"},
                           {"a model", 20, "65", "<mod", "<ide>"}},
                          [&](const QByteArray& xml) { return Carregar(canc, xml); });
    for (const auto& [inicio, valor] :
         {std::pair<qsizetype, QByteArray>{22, "900004018"}, {31, "000001"}, {37, "654321"}}) {
        const QByteArray outro = DeOutraVenda(inicio, valor);
        EXPECT_EQ(Carregar(canc, outro), "");
        EXPECT_EQ(canc.infCFe.chCanc, QString::fromLatin1(outro.sliced(outro.indexOf("chCanc=\"") + 8, 47)));
    }
}

/// Counts what it is given to print.
class ExtratoContado final : public TVEVaSATExtratoClass {
public:
    int impressos = 0;

private:
    void Imprimir(const ConteudoDoExtrato&) override { ++impressos; }
};

// The cancellation's receipt prints the sale beside it: a cancellation loaded from a file is printed with the sale
// that it cancels, and refused with another.
TEST_F(ChaveDoDocumento, ACancellationIsPrintedOnlyWithTheSaleThatItCancels)
{
    ExtratoContado extrato;
    sat.SetExtrato(&extrato);
    sat.CFeCanc.LoadFromFile(pasta.Gravar("cancelamento.xml", cancelamento));
    sat.ImprimirExtratoCancelamento();
    EXPECT_EQ(extrato.impressos, 1);

    sat.CFeCanc.LoadFromFile(pasta.Gravar("outro.xml", DeOutraVenda(31, "000001")));
    EXPECT_THAT(MensagemLancada<EVEVaDFeErro>([&] { sat.ImprimirExtratoCancelamento(); }),
                Contem("O cancelamento é o da venda de chave " + sat.CFeCanc.infCFe.chCanc +
                       ", e o extrato é o da venda de chave " + kChaveDaVenda));
    EXPECT_EQ(extrato.impressos, 1);
    sat.SetExtrato(nullptr);
}

} // namespace
} // namespace velvora::sat
