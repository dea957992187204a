#include "support/ecf/jornada.h"

#include <gtest/gtest.h>

namespace velvora::test {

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

} // namespace velvora::test
