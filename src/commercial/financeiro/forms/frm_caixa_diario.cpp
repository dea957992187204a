/*
 * Shows one day of the cash, with its opening, closing, movements and totals, and runs the desk's
 * operations from the function keys. The datasets belong to the cash service, so the day on screen
 * is whatever row CdsCaixa holds, and there is no separate copy of its date. Operations that write
 * first have the day checked, then ask for an amount or open another window, and finally reload
 * through MostraDia. A check that refuses leaves the operation by exception, before anything is
 * asked of the user.
 */
#include "commercial/financeiro/forms/frm_caixa_diario.h"

#include "base/numeros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/caixa.h"
#include "commercial/financeiro/forms/dialogos_do_caixa.h"
#include "commercial/financeiro/forms/frm_cad_contas.h"

namespace velvora {

TFrmCaixaDiario::TFrmCaixaDiario(TDmViduDad& dados, report::Output& saida, ui::Tarefa abreMenuFiscal)
    : TFrmPadrao(dados.ctx.prompts, "Caixa Diário"), dados_(dados), caixa_(*dados.caixa), saida_(saida),
      abreMenuFiscal_(std::move(abreMenuFiscal))
{
    DescreveDia();
    DescreveMovimentos();
    DescreveBotoes();
    Tamanho(1040, 580);
}

void TFrmCaixaDiario::DescreveDia()
{
    // The dataset is set on the body, so the closing group beside this one reads the same row
    // without naming it.
    ui::Painel& abertura = Corpo().Dados(caixa_.CdsCaixa).Grupo("Abertura");
    abertura.Data("Data Movimento", "DATA_ABERTURA").SomenteLeitura().Hora("Hora", "HORA_ABERTURA").SomenteLeitura();
    abertura.Moeda("Valor de Abertura", "VALOR_ABERTURA").SomenteLeitura();
    abertura.Lista("Aberto por", "IDFUNC", dados_.clientes->CdsFuncionarios, "ID", {"NOME"}).SomenteLeitura();

    ui::Painel& fechamento = Corpo().GrupoAoLado("Fechamento").Largura(0);
    fechamento.Data("Data", "DATA_FECHAMENTO").SomenteLeitura().Hora("Hora", "HORA_FECHAMENTO").SomenteLeitura();
    fechamento.Moeda("Valor de Fechamento", "VALOR_FECHAMENTO").SomenteLeitura();
}

void TFrmCaixaDiario::DescreveMovimentos()
{
    movimentos_ = &Corpo().Grade(
        caixa_.CdsCaixaMov, {{"Data Mov.", "DATA_MOV"}, {"Historico", "HISTORICO"}, {"DC", "DC"}, {"Valor", "VALOR"}});
    // Money going out is painted dark red; the invalid QColor() leaves other rows in their normal
    // colour.
    movimentos_->CorDaLinha(
        [](const Row& movimento) { return movimento["DC"] == Direcao::Saida ? QColor(Qt::darkRed) : QColor(); });

    ui::Painel& totais = Corpo().Linha().Espaco();
    totais.Moeda("Receitas", receitas_).SomenteLeitura().Moeda("Despesas", despesas_).SomenteLeitura();
    totais.Moeda("Total de Movimentos", saldo_).SomenteLeitura().Negrito();
}

void TFrmCaixaDiario::DescreveBotoes()
{
    // Turns a key, a caption, an icon and a method into a footer button. The method pointer is
    // captured by value because the parameter is gone by the time the button is pressed.
    const auto botao = [this](Qt::Key tecla, const char* legenda, const char* icone,
                              void (TFrmCaixaDiario::*tarefa)()) {
        Rodape().Botao(NovaAcao(legenda, icone, [this, tarefa] { (this->*tarefa)(); }).Tecla(tecla),
                       ui::FormaDoBotao::Grande);
    };
    botao(Qt::Key_F2, "F2 - Abre Caixa", ui::icone::Abrir, &TFrmCaixaDiario::AbreCaixa);
    botao(Qt::Key_F3, "F3 - Suprimento", ui::icone::Importar, &TFrmCaixaDiario::Suprimento);
    botao(Qt::Key_F4, "F4 - Sangria", ui::icone::Exportar, &TFrmCaixaDiario::Sangria);
    botao(Qt::Key_F5, "F5 - Lançamento", ui::icone::Incluir, &TFrmCaixaDiario::Lancamento);
    botao(Qt::Key_F6, "F6 - Recebimento", ui::icone::Dinheiro, &TFrmCaixaDiario::Recebimento);
    botao(Qt::Key_F7, "F7 - Fechar Caixa", ui::icone::Cadeado, &TFrmCaixaDiario::FechaCaixa);
    botao(Qt::Key_F8, "F8 - Pesquisar", ui::icone::Pesquisar, &TFrmCaixaDiario::Pesquisa);
    Rodape().Espaco().Botao(AcaoDeFechar("F10 - Encerrar").Tecla(Qt::Key_F10), ui::FormaDoBotao::Grande);
}

void TFrmCaixaDiario::FormShow()
{
    // The employees stay open as long as the window does: the "Aberto por" list and the window
    // that opens the cash both look names up in them.
    dados_.clientes->Dados_Funcionario();
    caixa_.Dados_Caixa_Aberto();
    // The line above finds the day; loading it again by date brings its movements and totals
    // along.
    MostraDia(DiaMostrado());
}

void TFrmCaixaDiario::FormClose()
{
    caixa_.CdsCaixa.Close();
    caixa_.CdsCaixaMov.Close();
    dados_.clientes->CdsFuncionarios.Close();
}

// Returns a copy of the date, so MostraDia can be given the day on screen even though it then
// reloads the very row the date came from.
QDate TFrmCaixaDiario::DiaMostrado() const
{
    return caixa_.CdsCaixa["DATA_ABERTURA"].Date();
}

// The totals come last because Resumo() is given no date: it has to run once the service has this
// day loaded.
void TFrmCaixaDiario::MostraDia(QDate dia)
{
    caixa_.Dados_Caixa(dia);
    caixa_.Dados_CaixaMov(dia);
    AtualizaTotaisCaixa();
    movimentos_->Foca();
}

void TFrmCaixaDiario::AtualizaTotaisCaixa()
{
    const ResumoDoCaixa resumo = caixa_.Resumo();
    receitas_->Define(resumo.receitas);
    despesas_->Define(resumo.despesas);
    saldo_->Define(resumo.Saldo());
}

// With no day on the screen the check may bring up today's, which must then be shown whole even if it refuses.
void TFrmCaixaDiario::ExigeCaixaDeHoje()
{
    if (caixa_.CdsCaixa.IsEmpty())
        MostraDia(dados_.ctx.relogio.DataAtual());
    // A refusal here ends the calling operation before it prompts for an amount or opens a window.
    caixa_.ExigeCaixaDeHoje();
}

void TFrmCaixaDiario::ComValor(const QString& titulo, const QString& falha, const QString& nadaGravado,
                               const std::function<void(Currency)>& grava)
{
    if (const std::optional<QString> texto =
            prompts_.PedirTexto(titulo, "Informe o valor:", {}, Prompts::Entrada::Numero)) {
        // Converted outside the try, so that only a failure while saving is reworded below. For
        // the title "Sangria" the field is named "Valor de sangria" in messages.
        const Currency valor = ValorDoCampo("Valor de " + titulo.toLower(), *texto);
        try {
            grava(valor);
        } catch (const DatabaseError& erro) {
            // Only a DatabaseError becomes this refusal, which says what was not saved; other
            // exceptions pass through unchanged. Either way the reload below is skipped.
            throw Recusa(NaoGravado(falha, nadaGravado, erro));
        }
    }
    // Also reached when the prompt was given up, in which case the same day is simply loaded
    // again.
    MostraDia(DiaMostrado());
}

void TFrmCaixaDiario::AbreCaixa()
{
    caixa_.RecusaSeJaAberto();
    ui::AbreFormModal<TFrmAbreCaixa>(dados_, abreMenuFiscal_);
    // The dialog appends its row to the dataset shown here and cancels what was not saved, so the
    // day is reloaded whether or not it was confirmed.
    MostraDia(DiaMostrado());
}

void TFrmCaixaDiario::Suprimento()
{
    ExigeCaixaDeHoje();
    ComValor("Suprimento", "Erro ao lançar suprimento!!!", "Nada do suprimento foi gravado.",
             [this](Currency valor) { caixa_.Suprimento(valor); });
}

void TFrmCaixaDiario::Sangria()
{
    ExigeCaixaDeHoje();
    ComValor("Sangria", "Erro ao lançar sangria!!!", "Nada da sangria foi gravado.", [this](Currency valor) {
        // The reason is asked for after the amount. Giving up at this second prompt does not stop
        // the withdrawal; it is passed on with an empty reason.
        caixa_.Sangria(valor, prompts_.PedirTexto("Sangria", "Informe o MOTIVO:").value_or(QString()));
    });
}

void TFrmCaixaDiario::Lancamento()
{
    ExigeCaixaDeHoje();
    ui::AbreFormModal<TFrmMovCaixa>(dados_);
    MostraDia(DiaMostrado());
}

void TFrmCaixaDiario::Recebimento()
{
    ExigeCaixaDeHoje();
    ui::AbreFormModal<TFrmCadContas>(dados_, saida_, TipoConta::Receber, TFrmCadContas::Uso::Cadastro);
    MostraDia(dados_.ctx.relogio.DataAtual());
}

void TFrmCaixaDiario::FechaCaixa()
{
    // Closing does not go through ExigeCaixaDeHoje: the check is on the row shown, so a day left
    // open earlier can still be closed. Today is loaded only when no day is on screen.
    if (caixa_.CdsCaixa.IsEmpty())
        MostraDia(dados_.ctx.relogio.DataAtual());
    ExigeDiaAberto(caixa_.CdsCaixa.Current());
    // Nothing is closed until the amount is given as well; declining the question or giving up the
    // prompt leaves the day open.
    if (prompts_.PerguntaConfirmacao("Confirma o fehamento do caixa do dia " + FormatarData(DiaMostrado())))
        ComValor("Fechamento", "Erro ao efetuar fechamento!!!", "Nada do fechamento foi gravado.",
                 [this](Currency valor) { caixa_.Fecha(valor); });
}

void TFrmCaixaDiario::Pesquisa()
{
    const std::optional<QString> texto = prompts_.PedirTexto("Pesquisa", "Informe a data (DD/MM/YYYY):");
    if (!texto)
        return;
    const QDate dia = LerData(texto->trimmed());
    if (!dia.isValid())
        throw Recusa("Data inválida. Verifique!!!");
    // Checked before MostraDia, so a search that finds nothing leaves the day on screen as it was.
    if (!caixa_.ExisteDia(dia))
        throw Recusa("Não foi encontrado movimento para a data informada!!!");
    MostraDia(dia);
}

} // namespace velvora
