/*
 * Drives the charges window: Localiza fills cobrancas_, and printing, remittance, bank returns,
 * settling and deleting then work on those rows or on the selected one. Work that needs the bank
 * goes through BancoEscolhido, which throws when the bank cannot be used, so it is called before
 * any question or dialog. Those actions end by refreshing cobrancas_, which repeats the query last
 * opened; only Localiza turns the search boxes into a new one. FormShow loads the banks and makes
 * the first search, and FormClose closes the banks again.
 */
#include "commercial/financeiro/forms/frm_gerar_faturas.h"

#include "base/numeros.h"
#include "boleto/print/impressora_de_boletos.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/financeiro/cobranca/cobranca_bancaria.h"
#include "commercial/financeiro/contas.h"
#include "commercial/financeiro/forms/dialogos_de_cobranca.h"
#include "commercial/financeiro/valores.h"
#include "commercial/relatorios/print/financeiros.h"
#include "commercial/relatorios/print/recibo.h"

namespace velvora {
namespace {

// The two kinds of user (usuarios.TIPO_USUARIO) that may not do everything here.
constexpr int usuarioSemInclusao = 2;
constexpr int usuarioDeConsulta = 3;

constexpr int pendenciasNoAviso = 20;

// Payment is looked at first, so a charge paid after its due date is green and not red. Red is
// left for unpaid ones whose due moment is before agora, black for the rest.
QColor CorDaCobranca(const Row& cobranca, const QDateTime& agora)
{
    if (EstaPaga(cobranca))
        return Qt::darkGreen;
    return cobranca["DATA_VENC"].DateTime() < agora ? Qt::red : Qt::black;
}

} // namespace

TFrmGerarFaturas::TFrmGerarFaturas(TDmViduDad& dados, report::Output& saida)
    : TFrmPadrao(dados.ctx.prompts, "Consulta e Geração de cobranças"), dados_(dados), saida_(saida),
      cobrancas_(dados.ctx.db)
{
    // The control pointers are null until these calls have run. Localiza reads through them, so
    // all of the window has to be described before it is shown.
    DescrevePesquisa(Corpo().Grupo());
    DescreveBanco(Corpo().GrupoAoLado().Largura(0));
    DescreveLista();
    DescreveBotoes();
    Tamanho(1300, 640);
}

void TFrmGerarFaturas::DescrevePesquisa(ui::Painel& grupo)
{
    using Filtro = FiltroDeCobrancas;
    const QDate hoje = dados_.ctx.relogio.DataAtual();
    periodo_.Descreve(grupo, hoje);
    // Both ends are today, so the search made on opening covers a single day.
    periodo_.Define({hoje, hoje});
    grupo.Campo("Nome do Cliente", nome_).AoEnter([this] { Localiza(); });
    grupo.Botao("Localizar", ui::icone::Pesquisar, [this] { Localiza(); });

    // Localiza reads the chosen position back as Filtro::Pagamento, so the entries must stay in
    // the order of that enumeration. The same goes for the second group and Filtro::Andamento.
    grupo.Linha().Radio(" Opção 1 ", pagamento_,
                        ui::PorIndice({"0 - Apenas em aberto", "1 - Apenas quitadas", "2 - Todas"}));
    // The overdue box is enabled only for open charges, but Localiza reads it even when it is
    // disabled, so a mark left behind would still narrow the search. vencidas_ gets its control
    // further down, which is why the handler reaches it through the member when it runs. Inicial
    // is set before the handler is attached.
    grupo.Inicial(Filtro::Pagamento::Todas).AoMudar([this] { vencidas_->Define("N"); });
    grupo.Radio(" Opção 2 ", andamento_,
                ui::PorIndice({"0 - Com boleto impresso", "1 - Enviadas na remessa", "2 - Todas"}));
    grupo.Inicial(Filtro::Andamento::Todas);

    ui::Painel& marcas = grupo.Bloco();
    marcas.Marca("Apenas faturas vencidas", vencidas_).HabilitadoSe([this] {
        return pagamento_->Valor().As<Filtro::Pagamento>() == Filtro::Pagamento::EmAberto;
    });
    marcas.Linha().Marca("Usar data de vencimento", porVencimento_);
}

void TFrmGerarFaturas::DescreveBanco(ui::Painel& grupo)
{
    // Loading the bank at once tells of one that cannot be used before any work is done for it.
    grupo.Lista("Selecione o Banco", banco_, dados_.cadastros->CdsBancos, "ID", {"NOME_BANCO"}).Largura(36);
    // The object returned is dropped at once: only the refusal it may throw is wanted here.
    grupo.AoMudar([this] { BancoEscolhido(); });
    // In the order of boleto::TVEVaBolLayOut.
    grupo.Linha().Lista("Layout Boleto", layout_,
                        ui::PorIndice({"Padrão", "Carnê", "Fatura", "Padrão com comprovante de entrega"}));
    grupo.Largura(36);
}

void TFrmGerarFaturas::DescreveLista()
{
    lista_ = &Corpo().Grade(cobrancas_, {{"Data Lanc.", "DATA_LANC"},
                                         {"Nº da conta", "NUMCONTA"},
                                         {"Parc.", "SERIE"},
                                         {"Vencimento", "DATA_VENC"},
                                         ui::Coluna("Valor conta", "VALOR_CONTA").Formato(mascaraDeCentavos),
                                         {"Cliente", "CONTATO"},
                                         {"Doc. Cliente", "DOC_CONTATO"},
                                         {"Quitado em", "DATA_QUIT"},
                                         ui::Coluna("Valor pago", "VALOR_QUITATO").Formato(mascaraDeCentavos),
                                         {"Nosso Número", "NOSSO_NUMERO"},
                                         {"Impresso", "BOLETO_IMPRESSO"},
                                         {"Enviado", "REMESSA_ENVIADA"},
                                         {"Parcelas", "PARCELAS"}});
    // The clock is read at each call and not once when the list is described, so a window left
    // open can still show a charge falling due.
    lista_->CorDaLinha([this](const Row& cobranca) { return CorDaCobranca(cobranca, dados_.ctx.relogio.Agora()); });
    lista_->CoresDaSelecao(Qt::yellow, Qt::black);
    lista_->AoTeclar(Qt::Key_Delete, [this] { ExcluiCobranca(); });
}

void TFrmGerarFaturas::DescreveBotoes()
{
    const int usuario = dados_.ctx.TipoUsuarioAtual;
    // The rights are nested. User type 3 gets movimenta false and therefore inclui false; type 2
    // gets movimenta but not inclui; another type, such as 1, gets both. A button that is not
    // permitted is still shown, but disabled.
    const bool movimenta = usuario != usuarioDeConsulta;
    const bool inclui = movimenta && usuario != usuarioSemInclusao;
    const auto botao = [this](const char* legenda, const char* icone, bool permitido, ui::Tarefa tarefa) {
        Rodape().Botao(NovaAcao(legenda, icone, std::move(tarefa)).Habilita(permitido), ui::FormaDoBotao::Grande);
    };
    botao("Adicionar Cobrança", ui::icone::Incluir, inclui, [this] { AdicionaCobranca(); });
    botao("Imprimir Cobrança", ui::icone::Imprimir, true, [this] { ImprimeCobranca(); });
    botao("Gerar Remessa", ui::icone::Exportar, movimenta, [this] { GeraRemessa(); });
    botao("Processar Retorno", ui::icone::Importar, movimenta, [this] { ProcessaRetorno(); });
    botao("Quitar Manual", ui::icone::Dinheiro, movimenta, [this] { QuitaManual(); });
    botao("Quitar c/ Leitor", "view-barcode", true, [this] { ui::AbreFormModal<TFrmLeCodigo>(prompts_); });
    botao("Imprimir Relatório", ui::icone::Imprimir, true, [this] { ImprimeRelatorio(); });
    Rodape().Espaco().Botao(AcaoDeFechar(), ui::FormaDoBotao::Grande);
}

void TFrmGerarFaturas::FormShow()
{
    dados_.cadastros->Dados_Banco();
    Localiza();
}

void TFrmGerarFaturas::FormClose()
{
    // The bank list belongs to dados_.cadastros and not to this window, so it is closed by hand.
    // cobrancas_ is a member and goes with the window.
    dados_.cadastros->CdsBancos.Close();
}

void TFrmGerarFaturas::Localiza()
{
    const FiltroDeCobrancas filtro{.periodo = periodo_.Valor(),
                                   .porVencimento = porVencimento_->Valor().Flag(),
                                   .comecoDoNome = nome_->Valor().Text(),
                                   .pagamento = pagamento_->Valor().As<FiltroDeCobrancas::Pagamento>(),
                                   .andamento = andamento_->Valor().As<FiltroDeCobrancas::Andamento>(),
                                   .vencidasAte = vencidas_->Valor().Flag() ? dados_.ctx.relogio.DataAtual() : QDate()};
    cobrancas_.Open(filtro.Consulta());
    // Kept for the report, whose heading must match the listed rows even if the date boxes are
    // changed afterwards without a new search.
    periodoListado_ = filtro.periodo;
    lista_->Foca();
}

// Built anew from the list's present value at each call, so a change of bank counts from the next
// action on and no bank state is carried between actions.
CobrancaBancaria TFrmGerarFaturas::BancoEscolhido() const
{
    return {dados_.ctx, banco_->Valor().Int()};
}

void TFrmGerarFaturas::AdicionaCobranca()
{
    // Fetched before the dialog opens, so that an unusable bank is refused before the user has
    // typed in a series.
    const int digitos = BancoEscolhido().DigitosDoNossoNumero();
    TFrmDadosCobranca dialogo(dados_, saida_);
    dialogo.ShowModal();
    // No series means the dialog was left without one, and nothing is created.
    if (dialogo.serie)
        GeraParcelas(dados_.ctx, *dados_.contas, *dialogo.serie, banco_->Valor().Int(), digitos);
}

void TFrmGerarFaturas::ImprimeCobranca()
{
    CobrancaBancaria banco = BancoEscolhido();
    if (cobrancas_.IsEmpty())
        return;
    const bool apenasUm = prompts_.PerguntaConfirmacao("Deseja imprimir apenas o boleto selecionado?");
    boleto::ImpressoraDeBoletos impressora(saida_);
    impressora.LayOut = layout_->Valor().As<boleto::TVEVaBolLayOut>();
    // Answering No does not cancel: it prints all the listed charges instead of the selected one.
    banco.Imprime(apenasUm ? std::vector{cobrancas_.Current()} : cobrancas_.Rows(), impressora);
    cobrancas_.Refresh();
}

void TFrmGerarFaturas::GeraRemessa()
{
    CobrancaBancaria banco = BancoEscolhido();
    if (cobrancas_.IsEmpty())
        return;
    // The same copy of the rows goes to the forecast and to the file, so what the user confirms is
    // the list that is sent.
    const std::vector<Row> listadas = cobrancas_.Rows();
    const PrevisaoDaRemessa previsao = banco.PreveRemessa(listadas);
    // Stops here with the reasons in DeFora, before the user is asked to confirm a remittance with
    // nothing in it.
    if (previsao.enviadas.empty())
        throw Recusa("Erro ao gerar arquivo de remessa. Verifique!\n\nNenhuma das cobranças listadas está por enviar." +
                     previsao.DeFora());
    if (prompts_.PerguntaConfirmacao("Confirma a geração da remessa dos documentos listados?\n\n" +
                                     previsao.Descricao()))
        prompts_.Informar("Remessa gravada em:\n" + banco.GeraRemessa(listadas));
    cobrancas_.Refresh();
}

void TFrmGerarFaturas::ProcessaRetorno()
{
    CobrancaBancaria banco = BancoEscolhido();
    if (cobrancas_.IsEmpty())
        return;
    // The bank's returns are looked for where the slip settings keep them.
    const Contexto& ctx = dados_.ctx;
    const QString pasta = ctx.instalacao.Caminho(ctx.config["PATH_RETORNO"].Text().trimmed());
    const auto arquivo = prompts_.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Arquivo de retorno", {}, pasta);
    // Empty when the user cancels the file choice; nothing has been processed by then.
    if (!arquivo)
        return;
    const BaixaDoRetorno baixa = banco.ProcessaRetorno(*arquivo, *dados_.contas);
    // Read again before the messages, so the settled charges already show behind them.
    cobrancas_.Refresh();
    if (baixa.pendencias.isEmpty()) {
        prompts_.Informar(baixa.Resumo());
        return;
    }
    // Shows the pending titles in groups that fit a message box. With 45 of them inicio takes 0,
    // 20 and 40, giving boxes of 20, 20 and 5, as mid stops at the end of the list. The summary
    // heads only the first box.
    for (qsizetype inicio = 0; inicio < baixa.pendencias.size(); inicio += pendenciasNoAviso)
        prompts_.Avisar((inicio == 0 ? baixa.Resumo() + "\n\n" : QString()) +
                        "Títulos do retorno que não foram baixados:\n\n" +
                        baixa.pendencias.mid(inicio, pendenciasNoAviso).join('\n'));
}

void TFrmGerarFaturas::RecusaSePaga() const
{
    if (EstaPaga(cobrancas_.Current()))
        throw Recusa("O documento selecionado já esta quitado!!");
}

void TFrmGerarFaturas::QuitaManual()
{
    RecusaSePaga();
    if (cobrancas_.IsEmpty())
        return;
    const std::optional<QString> texto =
        prompts_.PedirTexto("Quitação de documentos", "Valor pago", {}, Prompts::Entrada::Numero);
    if (!texto)
        return;
    // Rounded to cents first and checked afterwards: 0.004 becomes 0.00 and is refused, while
    // 0.005 becomes 0.01 and passes.
    const Currency valor = EmCentavos(ValorDoCampo("Valor pago", *texto));
    ExigeValorPositivo(valor);

    // Held in a variable because the refresh below may drop the charge from the list, as when only
    // open ones are shown, and the receipt still needs its data.
    const Row conta = cobrancas_.Current();
    if (!prompts_.PerguntaConfirmacao(
            QString("Confirma a quitação do documento %1/%2 de \n%3?")
                .arg(conta["NUMCONTA"].Text(), conta["SERIE"].Text(), conta["CONTATO"].Text())))
        return;
    dados_.contas->GravaQuitacaoDocumento(conta["ID"].Int(), valor);
    // Before the receipt, so that the payment shows even when the printer fails.
    cobrancas_.Refresh();
    // Goes straight to the printer, without a preview.
    saida_.Print(ReciboDeQuitacao(dados_.ctx, conta, valor), {.preview = false});
}

// Reached by the Delete key in the list. A paid charge is refused before any question, and the
// list is read again only after a deletion.
void TFrmGerarFaturas::ExcluiCobranca()
{
    RecusaSePaga();
    if (cobrancas_.IsEmpty() || !prompts_.PerguntaConfirmacao("Confirma a exclusão da cobrança selecionado?"))
        return;
    dados_.contas->Exclui(cobrancas_["ID"].Int());
    cobrancas_.Refresh();
}

void TFrmGerarFaturas::ImprimeRelatorio()
{
    // Takes the rows as they are in memory, without a new search, so the report agrees with the
    // grid.
    if (!cobrancas_.IsEmpty())
        saida_.Preview(ListaDeCobrancas(dados_.ctx, cobrancas_.Rows(), periodoListado_));
}

} // namespace velvora
