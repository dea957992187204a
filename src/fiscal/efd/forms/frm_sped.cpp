/*
 * Runs the generator's window, from the password to the finished file. FormShow loads the
 * settings, demands the password and only then applies what may be shown. One action serves both
 * main pages: it generates on the first and saves the settings on the second. GeraArquivo checks
 * the form, turns it into an OpcoesDaEfd and hands that to Gera, which runs the generator of the
 * selected file page and feeds the two progress bars. Opening balances come from the previous
 * period's file when there is one, and from the user otherwise.
 */
#include "fiscal/efd/forms/frm_sped.h"

#include "base/numeros.h"
#include "base/uf.h"
#include "fiscal/efd/forms/frm_senha.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "ui/form_mensagem.h"
#include "ui/sistema.h"

#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>

namespace velvora::fiscal {
namespace {

constexpr char legendaDeGerar[] = "F2 - Gerar Arquivo SPED";
constexpr char emRepouso[] = "Processo parado";
constexpr int intervaloDePinturaMs = 50;

constexpr char bloco0[] = "Bloco 0 - Abertura, Identificação e Referência";
constexpr char blocoC[] = "Bloco C - Documentos Fiscais I - Mercadorias (ICMS/IPI)";
constexpr char blocoD[] = "Bloco D - Documentos Fiscais II - Serviços (ICMS)";
constexpr char bloco1[] = "Bloco 1 - Outras Informações";
constexpr char bloco9[] = "Bloco 9 - Controle e encerramento do arquivo Digital";

QStringList SiglasDasUfs()
{
    QStringList siglas;
    for (const Uf& uf : Ufs())
        siglas << uf.sigla;
    return siglas;
}

QChar LetraDoBloco(const QString& legenda)
{
    // Takes the second word of the label: "Bloco C - Documentos" gives 'C'. A label without a
    // second word would leave front() with an empty string, which is not allowed.
    return legenda.section(' ', 1, 1).front();
}

} // namespace

/// Answers the panel beside the blocks, for the file's own options.
ui::Painel& TFrmSPED::PaginaDoArquivo::Descreve(ui::Painel& paginas, const QString& titulo, const QStringList& legendas)
{
    painel = &paginas.Aba(titulo);
    // The letter in each label becomes the key under which its tick box is found later, by Marcado
    // and OpcoesDe. All blocks start ticked.
    ui::Painel& lista = painel->Grupo("Blocos");
    for (const QString& legenda : legendas)
        lista.Marca(legenda, blocos[LetraDoBloco(legenda)]).Inicial("S").Linha();
    return painel->GrupoAoLado("Opções").Marca("Desconsiderar notas de entradas", semEntradas).Linha();
}

void TFrmSPED::Indicador::Descreve(ui::Painel& painel)
{
    painel.Linha().Rotulo(emRepouso).Guarda(rotulo).Estica().Linha().BarraDeProgresso({}, barra).Estica();
}

void TFrmSPED::Indicador::Mostra(const QString& texto, qint64 feito, qint64 total) const
{
    rotulo->Define(texto);
    // Whole percent, rounded down: 3 of 8 shows 37. A total of zero gives an empty bar instead of
    // a division by zero.
    barra->Define(total > 0 ? feito * 100 / total : 0);
}

// The action's function looks at the selected page when it is triggered, not here, where geracao_
// has yet to be set.
TFrmSPED::TFrmSPED(TDmSPED& sped, ui::Tarefa encerraAplicativo)
    : TFrmPadrao(sped.ctx.prompts, "Gerador do SPED Fiscal - " + ui::NomeEVersao()), sped_(sped),
      encerraAplicativo_(std::move(encerraAplicativo)), configuracao_(sped),
      ActGerarSPED(NovaAcao(legendaDeGerar, "document-save",
                            [this] { geracao_->Selecionada() ? GeraArquivo() : GravaConfiguracao(); })),
      ActEncerrar(AcaoDeFechar("F10 - Encerrar"))
{
    geracao_ = &Corpo().Aba("&1 - Gerar Arquivo SPED");
    geracao_->Grupo("Empresa").Campo("Cód.Empresa", EdtCodEmp).Largura(10).AoSair([this] { EdtCodEmpExit(); });
    // The inventory is proposed at the period's end, which the file's H005 may not pass.
    periodo_.Descreve(geracao_->GrupoAoLado("Período"), sped.ctx.relogio.DataAtual()).AoMudar([this] {
        // The period is described before the inventory field exists, hence the test of DataInvent.
        // Each later change of period with a valid end replaces the inventory date, even one typed
        // by hand.
        if (const QDate fim = periodo_.Fim(); DataInvent && fim.isValid())
            DataInvent->Define(fim);
        MostraAbertura();
    });
    DescreveIcmsIpi(*geracao_);
    DescreveContribuicoes(*geracao_);
    etapa_.Descreve(*geracao_);
    bloco_.Descreve(*geracao_);

    ui::Painel& ajustes = Corpo().Aba("&2 - Configurações");
    configuracao_.Descreve(ajustes.Aba("Geral"));

    Rodape().Rotulo({}).Guarda(nomeDaEmpresa_).Negrito().Estica();
    Rodape().Botao(ActGerarSPED.Tecla(Qt::Key_F2).ForaDaTabulacao()).Botao(ActEncerrar.Tecla(Qt::Key_F10));
    // The legend follows the page, since the same button and F2 do different work on each.
    geracao_->AoSelecionar([this] { ActGerarSPED.Legenda(legendaDeGerar); });
    ajustes.AoSelecionar([this] { ActGerarSPED.Legenda("F2 - Grava Configuração"); });
}

void TFrmSPED::DescreveIcmsIpi(ui::Painel& paginas)
{
    ui::Painel& opcoes = icmsIpi_.Descreve(paginas, "SPED ICMS/IPI (EFD)",
                                           {bloco0, blocoC, blocoD, "Bloco E - Apuração do ICMS e do IPI",
                                            "Bloco G - Credito de ICMS do Ativo Permanente CIAP",
                                            "Bloco H - Inventário Físico", bloco1, bloco9});
    opcoes.Marca("Não Apresentar ST e IPI da Nota quando não calculado no Item", ChSTIPI).Linha();
    opcoes.Marca("Calcular indice para despesas acessórias", ChDespesasAcessorias);

    // The inventory fields matter to block H alone and disappear when it is unticked.
    ui::Painel& inventario = opcoes.Grupo("Dados Inventário").VisivelSe([this] { return icmsIpi_.Marcado('H'); });
    inventario.Data("Data do inventário", DataInvent).Inicial(periodo_.Valor().fim);
    inventario.Marca("Adicionar Bens de Consumo", ChBensConsumo).Inicial("S");
    DescreveSaldos(icmsIpi_.painel->GrupoAoLado("Saldos credores do período anterior"));
}

void TFrmSPED::DescreveSaldos(ui::Painel& painel)
{
    // Shared by the two money fields, which become read-only while the balances are carried over;
    // the grid below follows the same flag. Figures from a previous file are thus not edited by
    // hand.
    const auto transportados = [this] { return saldosTransportados_; };
    saldosSt_.OpenEmpty();
    painel.Rotulo({}).Guarda(origemDosSaldos_).Estica(24).Linha();
    painel.Moeda("ICMS (E110)", saldoIcms_).Inicial(0).SomenteLeituraSe(transportados);
    painel.Moeda("IPI (E520)", saldoIpi_).Inicial(0).SomenteLeituraSe(transportados).Linha();
    painel.Rotulo("ICMS ST por UF (E210)").Linha();
    painel
        .Grade(saldosSt_, {ui::Coluna("UF", "UF").Escolhas(SiglasDasUfs()).Editavel(),
                           ui::Coluna("Saldo credor", "SALDO").Casas(2).Editavel().Largura(14)})
        .Altura(3)
        .PermiteIncluirEExcluir()
        .HabilitadaSe([this] { return !saldosTransportados_; });
}

void TFrmSPED::MostraAbertura()
{
    // The change of period can call this before DescreveSaldos has built the controls it fills.
    if (!origemDosSaldos_)
        return;
    // As typed so far: the period opens on its first day, whatever its end.
    const QDate inicio = periodo_.Inicio();
    // While the company code or the first day is incomplete no query is made, and the opening
    // counts as not carried over.
    const bool escolhida = EhNumero(EdtCodEmp->Texto()) && inicio.isValid();
    const AberturaDoPeriodo abertura =
        escolhida ? SaldosDeAbertura(sped_.ctx.db, EdtCodEmp->Valor().Int(), {inicio, inicio}) : AberturaDoPeriodo();
    // The fields are rewritten if the balances are carried over now or were until now. In the
    // second case the old figures are cleared, as they belong to another period or company. If
    // neither holds, what the user typed stays, even when the period changes.
    const bool eram = std::exchange(saldosTransportados_, abertura.Transportada());
    if (saldosTransportados_ || eram) {
        saldoIcms_->Define(abertura.saldos.icms);
        saldoIpi_->Define(abertura.saldos.ipi);
        saldosSt_.OpenEmpty();
        for (const auto& [uf, saldo] : abertura.saldos.st)
            saldosSt_.Append({{"UF", uf}, {"SALDO", saldo}});
        saldosSt_.Post();
    }
    origemDosSaldos_->Define(saldosTransportados_
                                 ? QString("Transportados do arquivo de %1 a %2.")
                                       .arg(FormatarData(abertura.anterior.inicio), FormatarData(abertura.anterior.fim))
                                 : QString("Sem arquivo do período anterior: informe os saldos."));
}

// Reads the controls whatever the origin of the figures, so balances carried over and typed ones
// reach the generator the same way.
SaldosCredores TFrmSPED::SaldosInformados() const
{
    SaldosCredores saldos{.icms = saldoIcms_->Valor().Money(), .ipi = saldoIpi_->Valor().Money()};
    for (const Row& linha : saldosSt_.Rows()) {
        const QString uf = linha["UF"].Text().trimmed();
        // An untouched grid row, with neither state nor balance, is ignored. One that has a
        // balance but no state goes on to the check below.
        if (uf.isEmpty() && linha["SALDO"].Money() == Currency())
            continue;
        if (CodigoUF(uf) == 0)
            throw Recusa(QString("Saldos credores do período anterior: a UF \"%1\" do ICMS ST não existe.").arg(uf));
        // Rows of the same state add up: SP with 100 and again SP with 50 give 150.
        saldos.st[uf] += linha["SALDO"].Money();
    }
    return saldos;
}

void TFrmSPED::DescreveContribuicoes(ui::Painel& paginas)
{
    ui::Painel& opcoes =
        contribuicoes_.Descreve(paginas, "SPED Pis/Cofins (Contribuição)",
                                {bloco0, "Bloco A - Documentos Fiscais - Serviços (ISS)", blocoC, blocoD,
                                 "Bloco F - Demais Documentos e Operações",
                                 "Bloco M - Apuração Contrib. Crédito PIS/PASEP/COFINS", bloco1, bloco9});
    opcoes.Campo("Num. Recibo Anterior", EdtNumRecAnterior).Largura(42);
}

void TFrmSPED::FormShow()
{
    // The settings must come first, because the stored password that ExigeSenha checks against is
    // loaded with them.
    configuracao_.Carrega();
    ExigeSenha();
    AplicaExibicao();
    MostraAbertura();
    EdtCodEmp->Foca();
}

void TFrmSPED::ExigeSenha()
{
    TFrmSenha senha(sped_);
    senha.ShowModal();
    if (senha.sOK)
        return;
    encerraAplicativo_();
    // Asking the application to close does not by itself leave this method's caller. The exception
    // stops FormShow, so the rest of the window is not prepared.
    throw Abortado();
}

void TFrmSPED::AplicaExibicao()
{
    icmsIpi_.painel->Mostra(sped_.sExibeEFD);
    contribuicoes_.painel->Mostra(sped_.sExibeCont);
    configuracao_.AplicaExibicao();
    // With both files hidden there is nothing to generate, but the action stays enabled on the
    // settings page, where the user can save a switch that brings one back.
    ActGerarSPED.HabilitadaSe([this] { return sped_.sExibeEFD || sped_.sExibeCont || !geracao_->Selecionada(); });
}

void TFrmSPED::EdtCodEmpExit()
{
    if (!EdtCodEmp->Valor().IsBlank())
        CarregaEmpresa();
    MostraAbertura();
}

/// The row of the typed code, which need not exist.
Row TFrmSPED::CarregaEmpresa()
{
    // Text that is not a number is wiped before the error, so the field does not keep a code that
    // cannot be looked up.
    if (!EhNumero(EdtCodEmp->Texto())) {
        EdtCodEmp->Limpa();
        throw Erro(empresaInvalida);
    }
    const Row empresa = Dados_Empresa(sped_.ctx.db, EdtCodEmp->Valor().Int());
    nomeDaEmpresa_->Define(empresa["FANTASIA"]);
    return empresa;
}

void TFrmSPED::GravaConfiguracao()
{
    // Saving comes first because it brings the ticks into the settings, which AplicaExibicao then
    // reads.
    configuracao_.Grava();
    geracao_->Seleciona();
    AplicaExibicao();
}

// Mere form checks come first, then the company, the options and the two questions the user may
// answer with yes. Nothing is written to disk until Gera, so each early return or exception leaves
// no file behind.
void TFrmSPED::GeraArquivo()
{
    if (EdtCodEmp->Valor().IsBlank()) {
        prompts_.Informar("É necessário selecionar a empresa!");
        return EdtCodEmp->Foca();
    }
    // Both pages must have blocks 0 and 9 ticked, not just the one about to be generated.
    for (const PaginaDoArquivo* pagina : {&icmsIpi_, &contribuicoes_}) {
        if (!pagina->Marcado('0') || !pagina->Marcado('9'))
            throw Recusa(blocosObrigatorios);
    }
    const Row empresa = CarregaEmpresa();
    if (!empresa.Exists())
        throw Erro(empresaInvalida);
    ExigeEmpresaCompleta(empresa, "SPED");
    // The file page in front decides which of the two files is made; Gera looks at the same page
    // again to pick the generator.
    const OpcoesDaEfd opcoes = OpcoesDe(icmsIpi_.painel->Selecionada() ? icmsIpi_ : contribuicoes_);
    if (opcoes.dataDoInventario > opcoes.periodo.fim)
        throw Recusa(QString("A data do inventário (%1) é posterior ao fim do período (%2). Informe uma data até %2.")
                         .arg(FormatarData(opcoes.dataDoInventario), FormatarData(opcoes.periodo.fim)));
    if (!Dados_Contador(sped_.ctx.db, empresa["IDCONTADOR"].Int()).Exists() &&
        !prompts_.PerguntaConfirmacao("É necessário cadastrar os dados do contador!\r\nDeseja prosseguir mesmo assim?"))
        return;
    // This search builds an Escrituracao of its own, so a bad period or folder is already refused
    // here, before the wait cursor appears.
    if (!ConfirmaEntradas(EntradasComCfopDeSaida(sped_.ctx.db, sped_.ctx.relogio, sped_, opcoes)))
        return;

    const QString arquivo = Gera(opcoes);
    MostraAbertura();
    prompts_.Informar("Arquivo gerado com sucesso!\n\n" + QDir::toNativeSeparators(arquivo));
}

/// The user may go on knowingly, as with a missing accountant.
bool TFrmSPED::ConfirmaEntradas(const QStringList& notas)
{
    // Keeps the question to a readable size. With 23 notes, 20 are listed and the last line says
    // "e mais 3 notas"; with exactly 20 there is no such line.
    constexpr qsizetype listadas = 20;
    if (notas.isEmpty())
        return true;
    QString lista = notas.mid(0, listadas).join('\n');
    if (notas.size() > listadas)
        lista += QString("\ne mais %1 notas").arg(notas.size() - listadas);
    return prompts_.PerguntaConfirmacao(
        "Estas notas de entrada têm itens com CFOP de saída (5, 6 ou 7) ou sem CFOP, que o validador do SPED "
        "recusa:\n\n" +
        lista + "\n\nCorrija o CFOP dos itens na compra. Deseja gerar o arquivo mesmo assim?");
}

OpcoesDaEfd TFrmSPED::OpcoesDe(const PaginaDoArquivo& pagina) const
{
    // The box says to disregard entry notes, so its value is inverted here. The inventory, expense
    // and balance fields are read whichever page is given, and a balance under an unknown state
    // ends the call with a Recusa.
    OpcoesDaEfd opcoes{.empresa = EdtCodEmp->Valor().Int(),
                       .periodo = periodo_.Valor(),
                       .notasDeEntrada = !pagina.semEntradas->Valor().Flag(),
                       .verificaSTIPI = ChSTIPI->Valor().Flag(),
                       .indiceDeDespesas = ChDespesasAcessorias->Valor().Flag(),
                       .dataDoInventario = DataInvent->Valor().Date(),
                       .bensDeConsumo = ChBensConsumo->Valor().Flag(),
                       .saldosIniciais = SaldosInformados(),
                       .reciboAnterior = EdtNumRecAnterior->Texto()};
    // Only unticked blocks are recorded: with just G and H cleared, blocosOmitidos receives those
    // two letters.
    for (const auto& [letra, marca] : pagina.blocos) {
        if (!marca->Valor().Flag())
            opcoes.blocosOmitidos += letra;
    }
    return opcoes;
}

QString TFrmSPED::Gera(const OpcoesDaEfd& opcoes)
{
    const bool icmsIpi = icmsIpi_.painel->Selecionada();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Rodape().Habilita(false);
    // Runs on success and on failure alike, so an exception cannot leave the wait cursor on or the
    // buttons disabled. The previous receipt number is cleared after every contributions run, and
    // has to be typed again for the next.
    const QScopeGuard restaura([&] {
        QGuiApplication::restoreOverrideCursor();
        Rodape().Habilita(true);
        if (!icmsIpi)
            EdtNumRecAnterior->Limpa();
    });
    // A run that fails shows the bars at rest; one that ends leaves them where the work took them, done.
    auto emRepousoSeFalhar = qScopeGuard([this] {
        etapa_.Mostra(emRepouso);
        bloco_.Mostra(emRepouso);
    });
    etapa_.Mostra("Em processamento");
    bloco_.Mostra("Em processamento");
    ui::Repinta();

    // Both generators must keep the same signature, as one call serves the two.
    const auto gera = icmsIpi ? GeraEfdIcmsIpi : GeraEfdContribuicoes;
    const QString arquivo = gera(sped_.ctx.db, sped_.ctx.relogio, sped_, opcoes, Andamento());
    // Reached only when the generator has returned; an exception skips it and lets the guard reset
    // the bars.
    emRepousoSeFalhar.dismiss();
    return arquivo;
}

AndamentoDaEfd TFrmSPED::Andamento()
{
    // The clock must be running before the first report asks whether the interval has expired. The
    // callbacks hold this window and the clock, so they are good only while the window exists.
    desdeAPintura_.start();
    // The first and last reports of a step are always painted, those between only once 50 ms have
    // passed since the last painting. Ten thousand rows in one second therefore cost about twenty
    // paintings.
    const auto etapa = [this](const QString& texto, qint64 feito, qint64 total) {
        // Every row reports, and painting them all would take longer than the work.
        if (feito > 0 && feito < total && !desdeAPintura_.hasExpired(intervaloDePinturaMs))
            return;
        etapa_.Mostra(texto, feito, total);
        ui::Repinta();
        desdeAPintura_.start();
    };
    // Blocks are few, so each report is painted at once, without the interval.
    const auto bloco = [this](const QString& texto, qint64 feito, qint64 total) {
        bloco_.Mostra(texto, feito, total);
        ui::Repinta();
    };
    return {etapa, bloco};
}

} // namespace velvora::fiscal
