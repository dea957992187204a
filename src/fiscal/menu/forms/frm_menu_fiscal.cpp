/*
 * Lays out the fiscal menu's window and hands the work of each button to MenuFiscal. The Descreve
 * methods create the controls and fill the pointers to them, which the button handlers read only
 * when clicked. Entries that produce a file go through Gera, which shows a waiting message and
 * then the path. Refusals and errors are not caught here: they leave the handler and end the
 * entry.
 */
#include "fiscal/menu/forms/frm_menu_fiscal.h"

#include "base/datas.h"
#include "fiscal/menu/forms/frm_lista_de_estoque.h"
#include "fiscal/menu/menu_fiscal.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora::fiscal {
namespace {

// The ends of the year list, both included: 201 entries.
constexpr int primeiroAno = 2000;
constexpr int ultimoAno = 2200;

QString Situacao(ControleEcf controle)
{
    switch (controle) {
    case ControleEcf::Ativo: return "Impressora fiscal em operação.";
    case ControleEcf::SemResposta: return "A impressora fiscal não responde. Os arquivos podem ser gerados sem ela.";
    case ControleEcf::Inconsistente: return "Os dados da impressora fiscal não conferem com a configuração.";
    }
    // Reached only by a value with no case above; the label is then blank.
    return {};
}

ui::Opcoes Meses()
{
    ui::Opcoes meses;
    // Any year would do, since only the month's name is shown. The option's value is its number,
    // which VendasIdentificadas reads back.
    for (int mes = 1; mes <= 12; ++mes)
        meses.push_back({FormatarData(QDate(primeiroAno, mes, 1), u"mmmm").toUpper(), mes});
    return meses;
}

ui::Opcoes Anos()
{
    ui::Opcoes anos;
    for (int ano = primeiroAno; ano <= ultimoAno; ++ano)
        anos.push_back({QString::number(ano), ano});
    return anos;
}

} // namespace

// `menu` is kept by reference and must outlive the window. The three Descreve calls must all run
// here, or a control pointer would still be null when a handler or FormShow uses it.
TFrmMenuFiscal::TFrmMenuFiscal(MenuFiscal& menu, EscolhaDeProduto escolheProduto)
    : TFrmPadrao(menu.ctx.prompts, "Menu Fiscal"), menu_(menu), escolheProduto_(std::move(escolheProduto))
{
    DescreveImpressora(Corpo().Grupo("Impressora fiscal"));
    DescrevePeriodo(Corpo().Grupo("Movimento do período"));
    DescreveMes(Corpo().Grupo("Movimento do mês"));
    Corpo().Grupo("Produção").Botao("Tab. Índice Técnico Produção", ui::icone::Exportar, [this] {
        Gera("Aguarde... Gerando o arquivo!", [this] { return menu_.IndiceTecnicoDeProducao(); });
    });
    // F10 closes it, as it does the other windows.
    Rodape().Espaco().Botao(AcaoDeFechar("F10 - Fechar").Tecla(Qt::Key_F10));
}

void TFrmMenuFiscal::DescreveImpressora(ui::Painel& grupo)
{
    // The text is worked out once, while the window is built. A status that changes later does not
    // show until the window is opened anew.
    grupo.Rotulo(Situacao(menu_.ctx.paf.sControleECFAtivo)).Negrito().Linha();
    grupo.Botao("LX", ui::icone::Imprimir, [this] { menu_.LeituraX(); });
    grupo.Botao("Parâmetros de Configuração", ui::icone::Imprimir, [this] { menu_.ParametrosDeConfiguracao(); });
    grupo.Botao("Abastecimentos Pendentes", ui::icone::Imprimir, [this] { menu_.AbastecimentosPendentes(); });
}

void TFrmMenuFiscal::DescrevePeriodo(ui::Painel& grupo)
{
    grupo.Marca("Intervalo de data", porData_).Inicial("S");
    periodo_.Descreve(grupo, menu_.ctx.relogio.DataAtual());
    grupo.Radio("Estoque", estoqueParcial_, {{"Estoque Total", "N"}, {"Estoque Parcial", "S"}}, 0).Linha();
    grupo.Botao("Registros do PAF-ECF", ui::icone::Exportar, [this] { RegistrosDoPafEcf(); });
    grupo.Botao("Vendas do Período", ui::icone::Exportar, [this] { VendasDoPeriodo(); });
    grupo.Botao("Relatório de Encerrantes", ui::icone::Imprimir, [this] {
        // Called only for its refusal when the date mark is cleared; the report itself takes no
        // period.
        PeriodoEscolhido();
        menu_.RelatorioDeEncerrantes();
    });
}

void TFrmMenuFiscal::DescreveMes(ui::Painel& grupo)
{
    const QDate hoje = menu_.ctx.relogio.DataAtual();
    grupo.Lista("Mês", mes_, Meses()).Inicial(hoje.month()).Lista("Ano", ano_, Anos()).Inicial(hoje.year());
    grupo.Campo("CPF/CNPJ", cpfCnpj_).Limite(18).Largura(20).Dica("Em branco, todos os compradores").Linha();
    grupo.Botao("Vendas Identificadas pelo CPF/CNPJ", ui::icone::Exportar, [this] { VendasIdentificadas(); });
}

// Each entry of the period group calls this before anything else, so a cleared mark stops it
// before any question is asked or file touched.
Periodo TFrmMenuFiscal::PeriodoEscolhido() const
{
    if (!porData_->Valor().Flag())
        throw Recusa("Apenas por intervado de data!");
    return periodo_.Valor();
}

void TFrmMenuFiscal::Gera(const QString& aguarde, const std::function<QString()>& geracao)
{
    QString arquivo;
    {
        ui::TFormMensagem espera(aguarde);
        espera.mostrar();
        arquivo = geracao();
    }
    prompts_.Informar("Arquivo gerado em: " + arquivo);
}

void TFrmMenuFiscal::RegistrosDoPafEcf()
{
    // Taken before the product window opens, so the user does not pick products only to be refused
    // afterwards.
    const Periodo periodo = PeriodoEscolhido();
    // Stays empty for the total stock, which MenuFiscal takes as all products.
    std::vector<int> produtos;
    if (estoqueParcial_->Valor().Flag()) {
        TFrmListaDeEstoque lista(menu_.ctx, escolheProduto_);
        lista.ShowModal();
        // The window was closed without confirming, so no file is made.
        if (!lista.Produtos)
            return;
        produtos = *lista.Produtos;
    }
    Gera("Aguarde... Criando arquivo de registros do PAF-ECF!",
         [&] { return menu_.RegistrosDoPafEcf(periodo, produtos); });
}

void TFrmMenuFiscal::VendasDoPeriodo()
{
    const Periodo periodo = PeriodoEscolhido();
    const std::optional<QString> resposta =
        prompts_.PedirTexto("Vendas do Período", "Digite S para Sintegra ou E para EFD (SPED Fiscal):", "S");
    if (!resposta)
        return;
    // Blanks and case do not matter: " e " is read as "E". An empty answer is refused like any
    // other, while a cancelled prompt has already returned.
    const QString leiaute = resposta->trimmed().toUpper();
    if (leiaute == "S")
        Gera("Aguarde... Gerando o arquivo Sintegra!", [&] { return menu_.VendasEmSintegra(periodo); });
    else if (leiaute == "E")
        Gera("Aguarde... Gerando o arquivo da EFD!", [&] { return menu_.VendasEmEfd(periodo); });
    else
        throw Recusa("Responda S para Sintegra ou E para EFD.");
}

void TFrmMenuFiscal::VendasIdentificadas()
{
    // Depends on the month and year lists alone, so the date mark is not asked for. The controls
    // are read inside Gera, once the waiting message is up.
    Gera("Aguarde... Gerando o arquivo!", [this] {
        return menu_.VendasIdentificadas(mes_->Valor().Int(), ano_->Valor().Int(), cpfCnpj_->Valor().Text());
    });
}

} // namespace velvora::fiscal
