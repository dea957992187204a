// The tables of each family: how they are read, and how a new entry is programmed.
#include "support/daruma/bancada_daruma.h"

namespace velvora::test {
namespace {

using namespace ecf;

class TabelasDaruma : public BancadaDaruma {
protected:
    void AtivarAntiga()
    {
        impressora.comFS = false;
        impressora.tabela["\x1B\xC3"] = {"10043"};
        impressora.tabela["\x1B\xE7"] = {"\xE7"
                                         "A1800b050000"};
        QByteArray tabela(1000, ' ');
        const auto por = [&](int posicao, const QByteArray& entrada) {
            tabela.replace(posicao - 2, entrada.size(), entrada);
        };
        por(710, "V" + QByteArray("DINHEIRO").leftJustified(17));
        por(728, "X" + QByteArray("PAGAMENTO TIPO B").leftJustified(17)); // the printer's own name for an empty one
        por(22, "X" + QByteArray("SANGRIA").leftJustified(21));
        por(374, QByteArray("CARTAO").leftJustified(21));
        impressora.tabela["\x1B\xEE"] = {tabela};
        ecf.Ativar();
        impressora.Recolher();
    }
};

TEST_F(TabelasDaruma, TheOlderModelsNameTheirEntriesByLetter)
{
    AtivarAntiga();
    ecf.CarregaAliquotas();
    const TVEVaECFAliquotas& aliquotas = ecf.ECF().Aliquotas();
    ASSERT_EQ(aliquotas.size(), 2U);
    EXPECT_EQ(aliquotas[1].Indice, "TB");
    EXPECT_EQ(aliquotas[1].Tipo, Tributo::ISSQN);

    ASSERT_EQ(ecf.FormasPagamento().size(), 1U);
    EXPECT_EQ(ecf.FormasPagamento()[0].Indice, "A");
    EXPECT_TRUE(ecf.FormasPagamento()[0].PermiteVinculado);
    ASSERT_EQ(ecf.ComprovantesNaoFiscais().size(), 1U);
    EXPECT_EQ(ecf.ComprovantesNaoFiscais()[0].Descricao, "SANGRIA");
    ASSERT_NE(Daruma().AchaCNFVincDescricao(" cartao "), nullptr);

    // A form that takes linked vouchers brings its own.
    impressora.Recolher();
    QString nome = "Vale";
    Daruma().ProgramaFormaPagamento(nome, true, {});
    const QByteArrayList comandos = impressora.Recolher();
    EXPECT_TRUE(comandos.contains("\x1B\xDA"
                                  "PGVB" +
                                  QByteArray("Vale").leftJustified(17)));
    EXPECT_TRUE(comandos.contains("\x1B\xE2V" + QByteArray("Vale").leftJustified(21)));

    EXPECT_THAT(MensagemLancada([&] { Daruma().ProgramaComprovanteNaoFiscal(nome, "x", {}); }),
                Contem("Os Tipos válidos para Daruma são:\r\nV  Comprovante Vinculado"));
    EXPECT_EQ(MensagemLancada([&] { ecf.ECF().CarregaRelatoriosGerenciais(); }),
              QString("ECF FS345 não suporta RelatorioGerencial"));
}

TEST_F(TabelasDaruma, AModelWithRegistersProgramsWhereThereIsRoom)
{
    ecf.Ativar();
    ecf.CarregaAliquotas();
    EXPECT_EQ(MensagemLancada([&] { Daruma().ProgramaAliquota(18, Tributo::ICMS, {}); }),
              QString("Aliquota (18,00) já existe."));
    EXPECT_EQ(Enviados([&] { Daruma().ProgramaAliquota(12.5, Tributo::ISSQN, {}); }), (Comandos{"\x1C\x52\xC8"
                                                                                                "125",
                                                                                                "\x1B\xDCS1250",
                                                                                                "\x1C\x52\xC8"
                                                                                                "125"}));

    QByteArray cheia;
    for (int taxa = 1; taxa <= 16; ++taxa)
        cheia += "0" + QByteArray::number(taxa * 100).rightJustified(4, '0');
    impressora.registros[125] = cheia;
    EXPECT_EQ(MensagemLancada([&] { Daruma().ProgramaAliquota(25, Tributo::ICMS, {}); }),
              QString("Não há espaço para programar novas Aliquotas !"));
    EXPECT_NO_THROW(Daruma().ProgramaAliquota(25, Tributo::ICMS, "5")); // a place in range is the printer's to judge

    QString nome = "Ticket";
    EXPECT_EQ(Enviados([&] { Daruma().ProgramaFormaPagamento(nome, true, {}); }).value(2),
              "\x1C\x43\xCB"
              "04" +
                  QByteArray("Ticket").leftJustified(15));
    nome = "cartao";
    EXPECT_EQ(MensagemLancada([&] { Daruma().ProgramaFormaPagamento(nome, true, {}); }),
              QString("Forma de Pagamento já cadastrada"));
    nome = "Troco";
    EXPECT_EQ(Enviados([&] { Daruma().ProgramaComprovanteNaoFiscal(nome, {}, {}); }).value(2),
              "\x1C\x43\xCC"
              "04" +
                  QByteArray("Troco").leftJustified(15));
}

TEST_F(TabelasDaruma, TheRateCodesOfTheModelsWithRegistersAreNumbers)
{
    ecf.Ativar();
    const std::pair<QString, QString> casos[] = {{"FF", "17"}, {"II", "19"}, {"NN", "21"}, {"SF", "23"},
                                                 {"18", "01"}, {"T2", "02"}, {"5S", "03"}};
    for (auto [codigo, enviado] : casos) {
        Daruma().AchaICMSAliquota(codigo);
        EXPECT_EQ(codigo, enviado);
    }
}

} // namespace
} // namespace velvora::test
