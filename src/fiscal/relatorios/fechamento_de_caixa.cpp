/*
 * Compares the printer's totals with the day's records and prints the differences.
 * TotaisDaImpressora fixes which descriptions the report has, SomaORegistrado adds the database's
 * sums to those same entries, and RelatorioFechamentoCaixa lays them out. The printer must
 * therefore be read first, since the second step adds no entries of its own.
 */
#include "fiscal/relatorios/fechamento_de_caixa.h"

#include "base/numeros.h"
#include "data/connection.h"
#include "ecf/ecf.h"
#include "fiscal/relatorios/impressao.h"
#include "shell/contexto.h"

namespace velvora::fiscal {
namespace {

// Loose movements by their history, and those of orders by the orders' payments, net of change.
constexpr char sqlRegistrado[] = R"(
    select x.historico descricao, sum(x.valor) total
    from caixa c join caixa_mov x on x.id_caixa = c.id
    where c.data_abertura = :dia and x.idpedido = 0
    group by x.historico
    union all
    select p.descricao, sum(p.valor - p.troco)
    from pedido_formapag p
    join (select distinct x.idpedido from caixa c join caixa_mov x on x.id_caixa = c.id
          where c.data_abertura = :dia) m on m.idpedido = p.idpedido
    group by p.descricao)";

struct Conferencia {
    QString DESCRICAO;
    Currency VL_IMPRESSORA;
    Currency VL_INFORMADO = 0;

    // Both sides are truncated before the subtraction, so the difference is between the cut
    // amounts. It is positive when the program recorded more than the printer: 150,00 against
    // 120,00 gives 30,00.
    Currency VL_DIVERGENTE() const { return Truncar(VL_INFORMADO) - Truncar(VL_IMPRESSORA); }
};

std::vector<Conferencia> TotaisDaImpressora(ecf::TVEVaECF& impressora)
{
    std::vector<Conferencia> totais;
    impressora.LerTotaisFormaPagamento();
    for (const ecf::TVEVaECFFormaPagamento& forma : impressora.FormasPagamento())
        totais.push_back({forma.Descricao.trimmed().toUpper(), forma.Total});

    impressora.LerTotaisComprovanteNaoFiscal();
    for (const ecf::TVEVaECFComprovanteNaoFiscal& comprovante : impressora.ComprovantesNaoFiscais()) {
        const QString descricao = comprovante.Descricao.trimmed().toUpper();
        // Other non-fiscal vouchers stay out of the report.
        if (descricao == u"SANGRIA" || descricao == u"SUPRIMENTO")
            totais.push_back({descricao, comprovante.Total});
    }
    return totais;
}

// "CARTAO CREDITO" and "CARTAO DEBITO" both count as the printer's "CARTAO".
void SomaORegistrado(Connection& db, QDate dia, std::vector<Conferencia>& totais)
{
    for (const Row& registrado : db.Select(sqlRegistrado, {{"dia", dia}})) {
        const QString primeiraPalavra = registrado["DESCRICAO"].Text().toUpper().section(' ', 0, 0);
        // The first entry with that description takes the amount, and several rows may add up in
        // it: "CARTAO CREDITO" 80,00 and "CARTAO DEBITO" 20,00 make 100,00 under "CARTAO". A row
        // that matches no entry is left out of the report.
        if (const auto total = std::ranges::find(totais, primeiraPalavra, &Conferencia::DESCRICAO);
            total != totais.end())
            total->VL_INFORMADO += registrado["TOTAL"].Money();
    }
}

} // namespace

void RelatorioFechamentoCaixa(const Contexto& ctx, TFuncoesPAF& paf, QDate dia)
{
    std::vector<Conferencia> totais;
    // Just the printer's reading is guarded here. A failure of the query in SomaORegistrado goes
    // on to the caller, before anything is printed.
    try {
        totais = TotaisDaImpressora(paf.Impressora());
    } catch (const Erro& erro) {
        ctx.prompts.MostrarErro(erro.Mensagem());
        return;
    }
    SomaORegistrado(ctx.db, dia, totais);

    // The rule is 44 characters long, the width of the padded title.
    const QString traco(44, '-');
    QStringList linhas{traco, "      RELATORIO DE FECHAMENTO DE CAIXA      ", traco};
    for (const Conferencia& total : totais) {
        linhas << "Descrição: " + total.DESCRICAO
               << QString("Informado: %1 - Impressora: %2 - Divergente: %3")
                      .arg(FormatarDecimal(total.VL_INFORMADO), FormatarDecimal(total.VL_IMPRESSORA),
                           FormatarDecimal(total.VL_DIVERGENTE()));
    }
    ImprimeGerencial(paf, ctx.paf.gIndiceGerencial, linhas << traco);
}

} // namespace velvora::fiscal
