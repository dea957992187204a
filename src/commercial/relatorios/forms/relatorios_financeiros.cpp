/*
 * Builds three option windows and turns what the user chose in them into a call to a report
 * function. Each constructor lays out its controls and buttons, and Gera later reads those
 * controls and passes their values on together with ctx_. The period comes from periodo_, which
 * this code does not declare in its own classes. Only the accounts window checks its input here
 * and loads data when shown.
 */
#include "commercial/relatorios/forms/relatorios_financeiros.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/print/financeiros.h"

namespace velvora {

TFrmRelContas::TFrmRelContas(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Relatorio de Contas e Pagar e Receber")
{
    DescrevePeriodo();
    ui::Painel& corpo = Corpo().Linha();
    // Gera reads this choice with As<TipoConta>, so the order of the texts has to follow the
    // values of that enum; the status texts below depend on StatusConta in the same way.
    corpo.Radio(" Tipo de Conta ", tipo_, ui::PorIndice({"0 - Contas à Receber", "1 - Contas  à Pagar"}));
    // PorContato reads these values as a flag: "S" asks for a single contact and "N" for all.
    corpo.Radio(" Tipo de Filtro ", porContato_, {{"0 - Geral", "N"}, {"1 - Cliente/Fornecedor", "S"}});
    corpo.Radio(" Status ", status_,
                ui::PorIndice({"0 - Apenas Em Aberto", "1 - Apenas Quitadas", "2 - Apenas Renegociadas"}));
    corpo.Linha().Lista(" Contato ", contato_, dados.clientes->CdsContatoAux, "ID", {"NOME"});
    corpo.VisivelSe([this] { return PorContato(); });
    BotoesImprimirEFechar("F10 - Fechar");
}

void TFrmRelContas::FormShow()
{
    dados_.clientes->Dados_ContatoAux();
}

report::Document TFrmRelContas::Gera()
{
    // A missing contact matters only under the contact filter. Without this check the report would
    // be asked for with no contact to narrow it to.
    if (PorContato() && contato_->Valor().IsNull())
        throw Recusa("É necessário selecionar o contato!!!");
    // Under the general filter the contact goes as 0, which means all, so a contact picked before
    // switching back does not narrow the report.
    return RelatorioDeContas(ctx_, {.periodo = periodo_.Valor(),
                                    .tipo = tipo_->Valor().As<TipoConta>(),
                                    .status = status_->Valor().As<StatusConta>(),
                                    .idContato = PorContato() ? contato_->Valor().Int() : 0});
}

TFrmMovFinanceiro::TFrmMovFinanceiro(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Movimento Financeiro")
{
    DescrevePeriodo();
    BotoesConfirmarECancelar();
}

report::Document TFrmMovFinanceiro::Gera()
{
    return MovimentoFinanceiro(ctx_, periodo_.Valor());
}

TFrmSelMovCaixa::TFrmSelMovCaixa(TDmViduDad& dados, report::Output& saida)
    : TFrmDeRelatorio(dados, saida, "Relatorio de Caixa")
{
    // The starting day comes from the context's clock, the one that the report headings use too.
    Corpo().Calendario("Dia do movimento", dia_).Inicial(ctx_.relogio.DataAtual());
    BotoesConfirmarECancelar();
}

report::Document TFrmSelMovCaixa::Gera()
{
    return RelatorioDeCaixa(ctx_, dia_->Valor().Date());
}

} // namespace velvora
