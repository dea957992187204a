/*
 * Maps the item types and freight terms shared by both kinds of file to the text codes of their
 * fields. The overloads of Codigos are told apart by the enum type alone, so their parameter has
 * no name and its value plays no part. CodigoDoFrete puts a choice by date in front of the freight
 * table.
 */
#include "sped/codigos_comuns.h"

namespace velvora::sped {

Tabela<TVEVaTipoItem> Codigos(TVEVaTipoItem)
{
    using enum TVEVaTipoItem;
    // The codes cannot be computed from the order of the enumerators: tiOutras is the twelfth of
    // them, yet its code is "99". A new enumerator needs its own entry here.
    static constexpr Codificado<TVEVaTipoItem> tabela[] = {{tiMercadoriaRevenda, "00"},
                                                           {tiMateriaPrima, "01"},
                                                           {tiEmbalagem, "02"},
                                                           {tiProdutoProcesso, "03"},
                                                           {tiProdutoAcabado, "04"},
                                                           {tiSubproduto, "05"},
                                                           {tiProdutoIntermediario, "06"},
                                                           {tiMaterialConsumo, "07"},
                                                           {tiAtivoImobilizado, "08"},
                                                           {tiServicos, "09"},
                                                           {tiOutrosInsumos, "10"},
                                                           {tiOutras, "99"}};
    return tabela;
}

Tabela<TVEVaIndFrt> Codigos(TVEVaIndFrt)
{
    using enum TVEVaIndFrt;
    static constexpr Codificado<TVEVaIndFrt> tabela[] = {{tfPorContaEmitente, "0"},
                                                         {tfPorContaDestinatario, "1"},
                                                         {tfPorContaTerceiros, "2"},
                                                         {tfSemCobrancaFrete, "9"},
                                                         {tfNenhum, ""}};
    return tabela;
}

const char* CodigoDoFrete(TVEVaIndFrt frete, const Geracao& geracao, QDate mudanca)
{
    using enum TVEVaIndFrt;
    static constexpr Codificado<TVEVaIndFrt> antigos[] = {{tfPorContaTerceiros, "0"},
                                                          {tfPorContaEmitente, "1"},
                                                          {tfPorContaDestinatario, "2"},
                                                          {tfSemCobrancaFrete, "9"}};
    // Only an earlier DT_INI picks the old codes, so a period that starts on `mudanca` itself
    // already takes the current ones. tfPorContaEmitente is thus "1" before that day and "0" from
    // it on.
    return geracao.DT_INI < mudanca ? CodigoDe(antigos, frete) : CodigoDe(Codigos(frete), frete);
}

} // namespace velvora::sped
