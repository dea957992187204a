/*
 * Builds a fiscal month and checks with SQL that its records agree: reductions with the coupons
 * they cover, coupon numbers between registers, and the digest of each row.
 */
#include "data/digest.h"
#include "sample_db/mes_de_negocios.h"
#include "support/documentos/loja_de_teste.h"

#include <gmock/gmock.h>

namespace velvora::test {
namespace {

using testing::IsEmpty;

class MesFiscal : public TesteComBanco {};

TEST_F(MesFiscal, ReductionsAgreeWithTheirCoupons)
{
    amostra::CriaMesFiscal(ctx, 20);

    // Without this, a month with no reductions would pass the next query, which expects no rows.
    EXPECT_GT(db.Scalar("select count(*) from registro60m").Int(), 50);
    // The coalesce turns a reduction without coupons into 0; a null would make the comparison drop
    // the row unseen.
    EXPECT_THAT(Linhas(db, R"(
        select m.id from registro60m m
        where abs((select coalesce(sum(totalizador), 0) from registro60a
                   where id_reg60m = m.id and aliquota_trib not in ('CANC', 'DESC')) -
                  (select coalesce(sum(valor_total), 0) from pedido
                   where caixa = m.caixa and coo between m.coo_inicial and m.coo_final and cancelado = 'N')) > 0.001)"),
                IsEmpty());
    EXPECT_THAT(Linhas(db, "select coo from pedido where coo > 0 group by coo having count(distinct caixa) <> 2"),
                IsEmpty());
    for (const QString tabela : {"pedido", "pedido_itens", "pedido_formapag", "produtos", "registro60m", "registro60a",
                                 "controledocecf", "paf_registro_a2", "abastecimentos", "dados_tecnicos"})
        for (const Row& linha : db.Select("select * from " + tabela))
            ASSERT_TRUE(DigestMatches(linha)) << tabela;
}

} // namespace
} // namespace velvora::test
