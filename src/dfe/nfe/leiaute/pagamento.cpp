// The invoice with its instalments, and the payments.
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

void DescreverCobranca(const LeiauteNFe& xml, TFat& fatura, std::vector<TDup>& duplicatas)
{
    const bool temFatura = Algum({fatura.nFat}) || Algum({fatura.vOrig, fatura.vDesc, fatura.vLiq});
    const auto descreverDuplicata = [&](TDup& duplicata) {
        xml.Campo(tcStr, "Y08", "nDup", 1, 60, Opcional, duplicata.nDup, "Número da duplicata");
        xml.Data("Y09", "dVenc", Opcional, duplicata.dVenc, "Vencimento");
        xml.Dinheiro("Y10", "vDup", Obrigatorio, duplicata.vDup, "Valor da duplicata");
    };

    xml.Se(temFatura || !duplicatas.empty()).Grupo("cobr", "Y01", [&] {
        xml.Se(temFatura).Grupo("fat", "Y02", [&] {
            xml.Campo(tcStr, "Y03", "nFat", 1, 60, Opcional, fatura.nFat, "Número da fatura");
            xml.Dinheiro("Y04", "vOrig", Opcional, fatura.vOrig, "Valor original");
            xml.Dinheiro("Y05", "vDesc", Opcional, fatura.vDesc, "Desconto");
            xml.Dinheiro("Y06", "vLiq", Opcional, fatura.vLiq, "Valor líquido");
        });
        xml.Lista("dup", "Y07", duplicatas, descreverDuplicata).NoMaximo(120, "Numero do item");
    });
}

void DescreverCartao(const LeiauteNFe& xml, Tpag& pagamento)
{
    xml.Campo(tcStr, "YA04a", "tpIntegra", 1, 1, Opcional, pagamento.tpIntegra, "Tipo de integração");
    const LeiauteNFe credenciada = xml.Se(!pagamento.CNPJ.isEmpty());
    credenciada.Campo(tcStr, "YA05", "CNPJ", 14, 14, Opcional, pagamento.CNPJ, "CNPJ da credenciadora");
    // Before layout 4.00 the schema knows four brands and "others".
    const TdfeBandeiraCartao bandeira = xml.Versao() < 4 && pagamento.tBand > bcSorocred ? bcOutros : pagamento.tBand;
    credenciada.Campo(tcStr, "YA06", "tBand", 2, 2, Opcional, EscritoComo(pagamento.tBand, bandeira), "Bandeira");
    credenciada.Campo(tcStr, "YA07", "cAut", 1, 20, Opcional, pagamento.cAut, "Número da autorização");
}

void DescreverForma(const LeiauteNFe& xml, Tpag& pagamento)
{
    // Forms newer than our list (PIX, transfers) are read as "others": they must not pass for cash, nor refuse a
    // note that the schema takes.
    if (xml.Lendo()) {
        xml.Conhecer("tPag");
        const Conteudo tPag = xml.GrupoLido().Campo("tPag");
        // Two digits, as every form of every layout is written.
        tPag.ExigirValor();
        if (!tPag.Vazio() &&
            (tPag.Aparado() || !std::ranges::all_of(tPag.Bytes(), [](char c) { return c >= '0' && c <= '9'; }) ||
             tPag.Bytes().size() != 2))
            tPag.Recusar("a forma de pagamento tem dois algarismos.");
        pagamento.tPag = tPag.Vazio() ? tPag.Codigo<TdfeFormaPagamento>()
                                      : ProcurarCodigo<TdfeFormaPagamento>(tPag.Bytes()).value_or(fpOutro);
    } else {
        xml.Codigo("YA02", "tPag", pagamento.tPag, "Forma de pagamento", 2);
    }
    // Whether a payment of layout 4.00 is in cash or in instalments: read from a supplier's note, while the notes
    // written here say it by their instalments.
    xml.Se(false).Campo(tcStr, "YA01b", "indPag", 1, 1, Opcional, pagamento.indPag, "Indicador da forma de pagamento");
    xml.Dinheiro("YA03", "vPag", Obrigatorio, pagamento.vPag, "Valor do pagamento");

    const bool cartao = pagamento.tPag == fpCartaoCredito || pagamento.tPag == fpCartaoDebito;
    xml.Se(cartao && (!pagamento.CNPJ.isEmpty() || pagamento.tpIntegra != tiNaoInformado)).Grupo("card", "YA04", [&] {
        DescreverCartao(xml, pagamento);
    });
}

/// From layout 4.00 a single pag holds a detPag for each payment and then the change of them all. A note that
/// nothing pays still says so, with "sem pagamento".
void DescreverDetalhes(const LeiauteNFe& xml, std::vector<Tpag>& pagamentos)
{
    std::vector<Tpag> semPagamento{{.tPag = fpSemPagamento}};
    Currency troco;
    for (const Tpag& pagamento : pagamentos)
        troco += pagamento.vTroco;

    xml.Grupo("pag", "YA01", [&] {
        const bool nenhum = xml.Escrevendo() && pagamentos.empty();
        xml.Lista("detPag", "YA01a", nenhum ? semPagamento : pagamentos,
                  [&](Tpag& pagamento) { DescreverForma(xml, pagamento); })
            .NoMaximo(100);
        xml.Dinheiro("YA09", "vTroco", Opcional, troco, "Troco");
        if (xml.Lendo() && !pagamentos.empty())
            pagamentos.front().vTroco = troco;
    });
}

} // namespace

void DescreverPagamento(const LeiauteNFe& xml, TNFe& nota)
{
    DescreverCobranca(xml, nota.Cobr.Fat, nota.Cobr.Dup);
    if (xml.Versao() < 3)
        return;
    // A note of today's layout read by an older one keeps its payments, and the other way round.
    const bool detalhado = xml.Lendo() ? static_cast<bool>(xml.GrupoLido().Grupo("detPag")) : xml.Versao() >= 4;
    if (detalhado) {
        DescreverDetalhes(xml, nota.pag);
        return;
    }
    xml.Se(!xml.EhNFe())
        .Lista("pag", "YA01", nota.pag, [&](Tpag& pagamento) { DescreverForma(xml, pagamento); })
        .NoMaximo(100);
}

} // namespace velvora::nfe
