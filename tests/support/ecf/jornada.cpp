#include "support/ecf/jornada.h"

#include <gtest/gtest.h>

namespace velvora::test {

ComponenteNaSerial::ComponenteNaSerial(ecf::TVEVaECFModelo modelo, Aparelho aparelho, int timeOut)
    : linha(std::move(aparelho)), ecf(RelogioDoSistema(), prompts)
{
    ecf.SetModelo(modelo);
    ecf.Device().SetPorta(linha.Caminho());
    ecf.Device().SetTimeOut(timeOut);
    ecf.Ajustes().IntervaloAposComando = 0;
}

QString VenderCupomDaJornada(ecf::TVEVaECF& ecf, const CodigosDaJornada& codigos)
{
    ecf.AbreCupom();
    ecf.VendeItem({"789", "Pão francês", "18", 2.5, 8, "kg", {10}}); // 20.00, less 10%
    ecf.VendeItem({"2", "Leite", "FF", 1, 4.5, "UN"});
    ecf.VendeItem({"3", "Café", codigos.aliquotaDoCafe, 1, 12, "UN"});
    ecf.CancelaItemVendido(3);
    ecf.SubtotalizaCupom(Currency(-1.5));
    EXPECT_EQ(ecf.Subtotal(), Currency(21));
    ecf.EfetuaPagamento(codigos.cartao, 10, "NSU 1");
    ecf.EfetuaPagamento(codigos.dinheiro, 20);
    ecf.FechaCupom("Obrigado\nVolte sempre");
    const QString coo = ecf.NumCupom();
    ecf.CupomVinculado(coo, codigos.cartao, "", 10, {"Via do cliente"});
    ecf.Sangria(50, "Cofre");
    return coo;
}

void ConferirLivrosDaJornada(const LivrosDaVenda& livros)
{
    EXPECT_EQ(livros.itens, (std::vector<qint64>{1800, 450, 0}));
    EXPECT_EQ(livros.Subtotal(), 2100);
    EXPECT_EQ(livros.Troco(), 900);
}

void ConferirTotaisDaJornada(ecf::TVEVaECF& ecf)
{
    EXPECT_EQ(ecf.TotalCancelamentos(), Currency(12));
    EXPECT_EQ(ecf.TotalDescontos(), Currency(3.5));
    EXPECT_EQ(ecf.VendaBruta(), Currency(21) + ecf.TotalDescontos() + ecf.TotalCancelamentos());
}

void FecharDiaDaJornada(ecf::TVEVaECF& ecf, const QString& numCRZ)
{
    ecf.LeituraX();
    ecf.ReducaoZ();
    ecf.LeituraX();
    EXPECT_EQ(ecf.Estado(), ecf::estLivre);
    EXPECT_EQ(ecf.NumCRZ(), numCRZ);
    EXPECT_GT(ecf.GrandeTotal().Centavos(), 2'150'000'000ULL);
}

} // namespace velvora::test
