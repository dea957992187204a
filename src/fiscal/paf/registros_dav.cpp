// D2 and D3: the documents auxiliary to sales, and the NFC-e, which are listed in the same records.
#include "base/texto.h"
#include "fiscal/paf/geracao.h"
#include "fiscal/paf/situacao.h"

namespace velvora::fiscal::registros {
namespace {

// Chooses the number's column, the filter of the orders and which of the D2 fields are filled.
enum class Lista { Dav, NFCe };

const char* ColunaDoNumero(Lista lista)
{
    return lista == Lista::Dav ? "NUMDAV" : "NUMERO_DOC";
}

void CriaRegistroD2(Geracao& geracao, Lista lista, const Row& pedido, const Row& pdv)
{
    const AjustesPAF& paf = geracao.ctx.paf;
    const bool dav = lista == Lista::Dav;
    // An order counts as printed only with a COO above zero. Otherwise the printer's fields are
    // blank and the COO is written as 0.
    const bool impresso = pedido["COO"].Int() > 0;
    const Value coo = impresso ? pedido["COO"] : 0;

    // The reference stays good while the fields are added, because a deque does not move its
    // elements when it grows at the end.
    RegistroPaf& d2 = geracao.arquivo.Novo("D2").Numero(geracao.empresa["CNPJ_CPF"], 14);
    if (impresso) {
        // A DAV takes the serial from the settings and leaves the letter blank; an NFC-e takes
        // both from the point of sale. The model is filled with "?" when the order's row, not the
        // printer's, was changed outside the program.
        d2.Texto(dav ? paf.gSerial : pdv["SERIAL_ECF"], 20)
            .Texto(dav ? Value() : pdv["LETRA_ADD"], 1)
            .Texto(pdv["TIPO_ECF"], 7)
            .Texto(pdv["MARCA_ECF"], 20)
            .Marcado(pdv["MODELO_ECF"], 20, pedido);
    } else {
        // The same 68 positions as the five fields above, so that what follows stays in its
        // column. A width changed there must change here.
        d2.Brancos(20 + 1 + 7 + 20 + 20);
    }
    // The COO goes into one of two fields: here for an NFC-e, after the total for a DAV, with
    // zeros in the other. The order's number is padded to 10 or 6 digits and then with blanks to
    // 13, so DAV 57 is "0000000057" and three blanks.
    d2.Numero(dav ? 0 : coo, 9)
        .Texto(ZerosEsquerda(pedido[ColunaDoNumero(lista)].Text(), dav ? 10 : 6), 13)
        .Data(pedido["DATA_PEDIDO"])
        .Texto(dav ? "PEDIDO" : "DANFE NFC-e", 30)
        .Quantia(pedido["VALOR_TOTAL"], 8)
        .Numero(dav ? coo : 0, 9)
        .Numero(dav && impresso ? paf.gCaixa : QString(), 3)
        .Texto(pedido["CLIENTE"], 40)
        .Numero(pedido["CNPJCPF"], 14);
}

void CriaRegistroD3(Geracao& geracao, Lista lista, const Row& pedido, const Row& item)
{
    // Only the unit and the tax situation come from the product's register; description, quantity
    // and values are those of the item.
    const Row produto = geracao.Produto(item["IDPRODUTO"]);
    RegistroPaf& d3 = geracao.arquivo.Novo("D3")
                          .Numero(pedido[ColunaDoNumero(lista)], 13)
                          .Data(pedido["DATA_PEDIDO"])
                          .Numero(item["NUM_ITEM"], 3)
                          .Texto(ZerosEsquerda(item["EAN13"].Text(), 6), 14);
    // Only a DAV's items are checked for changes made outside the program.
    if (lista == Lista::Dav)
        d3.Marcado(item["DESCRICAO"], 100, item);
    else
        d3.Texto(item["DESCRICAO"], 100);
    // Quantidade writes three decimals and Quantia two, which the closing "32" declares, so the
    // three must change together.
    d3.Quantidade(item["QUANTIDADE"], 7)
        .Texto(produto["UNIDADE"], 3)
        .Quantia(item["VALOR"], 8)
        .Quantia(item["DESCONTO"], 8)
        .Quantia(item["ACRESCIMO"], 8)
        .Quantia(item["VALOR_TOTAL"], 14)
        .Texto(SituacaoEAliquota(produto), 5)
        .Texto(item["CANCELADO"], 1)
        .ComoEsta("32"); // the decimals of the quantity and of the unit value
}

void CriaLista(Geracao& geracao, Lista lista)
{
    // The upper bound is exclusive, to match the :depois of NoPeriodo. Orders without a number are
    // left out, and the same column that filters them also sorts them.
    const QString sql = "select * from pedido where data_pedido >= :inicio and data_pedido < :depois "
                        "and confirmada = 'S' and cancelado = 'N' and %1 and %2 <> '' order by %2";
    const Query pedidos =
        geracao.NoPeriodo(sql.arg(lista == Lista::Dav ? "dav = 'S'" : "modelo = '65'", ColunaDoNumero(lista)));
    // One point of sale, that of the configured register, serves every order of the list.
    const Row pdv = geracao.PontoDeVenda(geracao.ctx.paf.gCaixa);
    // Two passes over the same result, because every D2 of the list comes before its first D3.
    for (const Row& pedido : pedidos)
        CriaRegistroD2(geracao, lista, pedido, pdv);
    for (const Row& pedido : pedidos) {
        for (const Row& item : geracao.ItensDoPedido(pedido))
            CriaRegistroD3(geracao, lista, pedido, item);
    }
}

} // namespace

void CriaRegistroDAV(Geracao& geracao)
{
    CriaLista(geracao, Lista::Dav);
}

void CriaRegistroDAVNFCe(Geracao& geracao)
{
    CriaLista(geracao, Lista::NFCe);
}

} // namespace velvora::fiscal::registros
