#include "base/ini.h"
#include "ecf/drivers/naofiscal/memoria.h"

#include <gtest/gtest.h>

namespace velvora::ecf {
namespace {

MemoriaNaoFiscal MemoriaDeUmaVenda()
{
    MemoriaNaoFiscal memoria;
    memoria.IniciarTabelas();
    memoria.NumECF = "001";
    memoria.Estado = estVenda;
    memoria.NumCupom = 12;
    memoria.GrandeTotal = TotalGeral::DeCentavos(2'150'000'123);
    memoria.VendaBruta = Currency::DeCentavos(1'234'56);
    memoria.Dia = QDateTime(QDate(2026, 12, 28), QTime(9, 30));
    memoria.Verao = true;
    memoria.Aliquotas.push_back({.Aliquota = 18, .TotalDia = Currency::DeCentavos(990), .Descricao = "18"});
    memoria.Itens = {{.Descricao = "Pão",
                      .ValorUnit = 0.333,
                      .Qtd = 3,
                      .PosAliq = 3,
                      .Codigo = "789",
                      .BaseICMS = Currency::DeCentavos(99),
                      .Desconto = Currency::DeCentavos(-1)}};
    memoria.Pagamentos = {{Currency::DeCentavos(500), 0}, {Currency::DeCentavos(-10), 0}};
    memoria.CNFs = {{Currency::DeCentavos(700), 0}};
    return memoria;
}

TEST(MemoriaNaoFiscal, ReadsBackWhatItWrites)
{
    Ini ini;
    const MemoriaNaoFiscal escrita = MemoriaDeUmaVenda();
    GravarMemoria(ini, escrita, true);
    const MemoriaNaoFiscal lida = LerMemoria(ini, MemoriaNaoFiscal{});

    EXPECT_EQ(ini.Ler("Variaveis", "Aviso_Legal"), "SIM");
    EXPECT_EQ(ini.Ler("Impressora", "Comando_Incializacao"), "#27,#64");
    EXPECT_EQ(ini.Ler("Impressora", "Comando_Ativar_Condensado"), "#15");
    EXPECT_EQ(ini.Ler("Impressora", "Comando_Abrir_Gaveta", "*"), "");
    EXPECT_EQ(ini.Ler("Cabecalho_Item", "LIN002"), QString(48, '-'));
    EXPECT_EQ(ini.Ler("Item_Cupom000", "Desconto"), "-0,01");
    EXPECT_EQ(lida.Estado, estVenda);
    EXPECT_EQ(lida.GrandeTotal, escrita.GrandeTotal) << "a grand total above 21 million keeps every cent";
    EXPECT_EQ(lida.VendaBruta, escrita.VendaBruta);
    EXPECT_EQ(lida.Dia, QDateTime(QDate(2026, 12, 28), QTime(0, 0))) << "the day keeps only its date";
    EXPECT_TRUE(lida.Verao);
    ASSERT_EQ(lida.Itens.size(), 1u);
    EXPECT_EQ(lida.Itens[0].Descricao, "Pão");
    EXPECT_DOUBLE_EQ(lida.Itens[0].ValorUnit, 0.333);
    EXPECT_EQ(lida.Itens[0].PosAliq, 3);
    EXPECT_EQ(lida.Itens[0].BaseICMS, Currency::DeCentavos(99));
    ASSERT_EQ(lida.Pagamentos.size(), 2u);
    EXPECT_EQ(lida.Pagamentos[1].ValorPago, Currency::DeCentavos(-10));
    ASSERT_EQ(lida.CNFs.size(), 1u);
    ASSERT_EQ(lida.Aliquotas.size(), 4u);
    EXPECT_EQ(lida.Aliquotas[2].Descricao, "II");
    EXPECT_DOUBLE_EQ(lida.Aliquotas[3].Aliquota, 18);
    ASSERT_EQ(lida.FormasPagamento.size(), 1u);
    EXPECT_EQ(lida.FormasPagamento[0].Indice, "01");
    EXPECT_EQ(lida.Comandos.Gaveta, QByteArray()) << "an empty value is an empty command";
}

TEST(MemoriaNaoFiscal, KeepsHandEditsOfAnExistingFileAndErasesWhatTheListsLost)
{
    Ini ini;
    MemoriaNaoFiscal memoria = MemoriaDeUmaVenda();
    GravarMemoria(ini, memoria, true);
    ini.Escrever("Cabecalho", "LIN000", "Posto Boa Viagem");
    ini.Escrever("Impressora", "Comando_Abrir_Gaveta", "#27,p,#0");
    ini.Escrever("Variaveis", "Aviso_Legal", "NAO");

    memoria.Itens.clear();
    memoria.Pagamentos.pop_back();
    memoria.Cabecalho = {"outro"};
    GravarMemoria(ini, memoria, false);

    EXPECT_EQ(ini.Ler("Cabecalho", "LIN000"), "Posto Boa Viagem");
    EXPECT_EQ(ini.Ler("Variaveis", "Aviso_Legal"), "NAO");
    EXPECT_FALSE(ini.TemSecao("Item_Cupom000"));
    EXPECT_TRUE(ini.TemSecao("Pagamento_Cupom00"));
    EXPECT_FALSE(ini.TemSecao("Pagamento_Cupom01"));

    const MemoriaNaoFiscal lida = LerMemoria(ini, MemoriaNaoFiscal{});
    EXPECT_EQ(lida.Cabecalho.value(0), "Posto Boa Viagem");
    EXPECT_EQ(lida.Comandos.Gaveta, QByteArray("\x1Bp\0", 3));
    EXPECT_TRUE(lida.Itens.empty());
}

TEST(MemoriaNaoFiscal, MissingKeysKeepTheValuesInMemory)
{
    const Ini ini = Ini::DeTexto(u"[Variaveis]\r\nNumCupom=7\r\nNumECF=005\r\nGrandeTotal=abc\r\n");
    MemoriaNaoFiscal atual;
    atual.NumECF = "002";
    atual.GrandeTotal = TotalGeral::DeCentavos(150);
    atual.Colunas = 40;
    const MemoriaNaoFiscal lida = LerMemoria(ini, atual);
    EXPECT_EQ(lida.NumCupom, 7);
    EXPECT_EQ(lida.NumECF, "002") << "a number already chosen stays";
    EXPECT_EQ(lida.GrandeTotal, atual.GrandeTotal);
    EXPECT_EQ(lida.Colunas, 40);
    EXPECT_EQ(lida.Comandos.Gaveta, "\x1Bv\x96");
    EXPECT_EQ(lida.Comandos.CorteCompleto, "\x1Bw");
    EXPECT_EQ(lida.Comandos.CorteParcial, "\x1Bm");
    EXPECT_EQ(LerMemoria(ini, MemoriaNaoFiscal{}).NumECF, "005");
}

} // namespace
} // namespace velvora::ecf
