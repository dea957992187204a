// The operations that a driver gets for free, built from its basic ones.
#include "base/arquivos.h"
#include "ecf/ecf.h"
#include "ecf/kit/montador.h"
#include "ecf/kit/tentativas.h"

#include <QScopedValueRollback>

namespace velvora::ecf {
namespace {

constexpr const char* bloqueadaAteMeiaNoite = "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00";

// Only called for a state other than estLivre. States without a message of their own, such as
// estPagamento or estRelatorio, fall to the default, which names the state.
QString PorQueNaoAbreCupom(TVEVaECFEstado estado, const QString& modelo)
{
    switch (estado) {
    case estNaoInicializada: return "Impressora nao foi Inicializada (Ativo = false)";
    case estVenda: return "Cupom Fiscal aberto";
    case estBloqueada: return bloqueadaAteMeiaNoite;
    case estRequerZ: return "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender";
    case estRequerX:
        return "A impressora " + modelo +
               " requer Leitura X todo inicio de dia.\n Imprima uma Leitura X para poder vender";
    default: return "Estado da impressora " + modelo + "  é \r\n " + NomeDoEstado(estado) + " (não é Livre) ";
    }
}

} // namespace

bool TVEVaECFClass::TestaPodeAbrirCupom()
{
    // The state is read once and kept, so the message names the same state that failed the test.
    if (const TVEVaECFEstado estado = Estado(); estado != estLivre)
        throw EVEVaECFCMDInvalido(PorQueNaoAbreCupom(estado, ModeloStr()));
    return true;
}

// Works in two stages: first the one remedy that fits the state, then the last resorts for
// whatever is still open. Outside the Z, an error in the first stage goes up to the caller and the
// second stage does not run.
void TVEVaECFClass::CorrigeEstadoErro(bool reducao)
{
    const auto reduzir = [this] { ReducaoZ(relogio_.Agora()); };
    switch (Estado()) {
    case estVenda:
    case estPagamento: CancelaCupom(); break;
    case estRelatorio: FechaRelatorio(); break;
    // Raises before the last resorts, so no further command is sent to a printer that is waiting
    // for midnight.
    case estBloqueada: throw EVEVaECFCMDInvalido(bloqueadaAteMeiaNoite);
    case estRequerX: LeituraX(); break;
    case estNaoFiscal: CancelaNaoFiscal(); break;
    case estRequerZ:
        // A coupon left open overnight is what keeps a Z from printing.
        if (reducao && !Tentar(reduzir) && Tentar([this] { CancelaCupom(); }))
            Tentar(reduzir);
        break;
    default: break;
    }

    const std::function<void()> ultimosRecursos[] = {[this] { FechaNaoFiscal(); }, [this] { CancelaNaoFiscal(); },
                                                     [this] { FechaRelatorio(); }};
    // The state is read before each attempt, so nothing more is sent once the printer is free. It
    // is not read after the third one: a caller that needs estLivre must ask Estado() itself.
    for (const auto& recurso : ultimosRecursos) {
        if (Estado() == estLivre)
            return;
        Tentar(recurso);
    }
}

// This and the next three treat the voucher as a coupon. The calls are virtual, so a driver that
// overrides only the coupon operations gets its own commands here too; a printer with separate
// voucher commands needs its own overrides.
void TVEVaECFClass::SubtotalizaNaoFiscal(Currency descontoAcrescimo, const QByteArray& mensagemRodape)
{
    SubtotalizaCupom(descontoAcrescimo, mensagemRodape);
}

void TVEVaECFClass::EfetuaPagamentoNaoFiscal(const QString& codFormaPagto, Currency valor, const QByteArray& observacao,
                                             bool imprimeVinculado)
{
    EfetuaPagamento(codFormaPagto, valor, observacao, imprimeVinculado);
}

void TVEVaECFClass::FechaNaoFiscal(const QByteArray& observacao, int indiceBMP)
{
    FechaCupom(observacao, indiceBMP);
}

void TVEVaECFClass::CancelaNaoFiscal()
{
    CancelaCupom();
}

void TVEVaECFClass::NaoFiscalCompleto(const QString& codCNF, Currency valor, const QString& codFormaPagto,
                                      const QString& obs, int indiceBMP)
{
    TVEVaECF& ecf = Owner();
    // Subtotal and payment are tolerated as a pair: if the subtotal fails, the payment is not
    // attempted.
    const auto pagar = [&] {
        ecf.SubtotalizaNaoFiscal();
        ecf.EfetuaPagamentoNaoFiscal(codFormaPagto, valor);
    };
    // Gives false when the printer refused the message and naoFiscalTolera_ allows that, which
    // tells the caller to close again without it. Other failures go on to the cancellation below.
    const auto fecharComObservacao = [&] {
        try {
            ecf.FechaNaoFiscal(obs, indiceBMP);
            return true;
        } catch (const EVEVaECFErro& erro) {
            // An error without a code never counts as a listed one, even if the list held an empty
            // entry.
            const bool recusada = naoFiscalTolera_.observacao.contains(erro.Codigo()) && !erro.Codigo().isEmpty();
            if (!recusada && !naoFiscalTolera_.qualquerObservacao)
                throw;
            return false;
        }
    };
    // Opened outside the try: if the opening itself fails, this method has no voucher of its own
    // to cancel.
    ecf.AbreNaoFiscal();
    try {
        ecf.RegistraItemNaoFiscal(codCNF, valor);
        if (naoFiscalTolera_.pagamento)
            Tentar(pagar);
        else
            pagar();
        if (!fecharComObservacao())
            ecf.FechaNaoFiscal({}, indiceBMP);
    } catch (const Erro&) {
        // A cancellation that fails too must not hide the first error, which is the one raised
        // again.
        Tentar([&] { ecf.CancelaNaoFiscal(); });
        throw;
    }
}

void TVEVaECFClass::Sangria(Currency valor, const QString& obs, const QString& descricaoCNF,
                            const QString& descricaoFPG, int)
{
    // Both descriptions are resolved by exact search before any voucher is opened, so an unknown
    // name raises with nothing to undo.
    const TVEVaECFComprovanteNaoFiscal* comprovante = AchaCNFDescricao(descricaoCNF, true);
    if (!comprovante)
        throw EVEVaECFErro("Não existe nenhum Comprovante Não Fiscal cadastrado como: \"" + descricaoCNF + "\" ");
    // The index is copied because the pointer from a search lasts only until its list changes.
    const QString codCNF = comprovante->Indice;
    const TVEVaECFFormaPagamento* forma = AchaFPGDescricao(descricaoFPG, true);
    if (!forma)
        throw EVEVaECFErro("Não existe nenhuma Forma de Pagamento cadastrada como: \"" + descricaoFPG + "\" ");
    const QString codFormaPagto = forma->Indice;
    NaoFiscalCompleto(codCNF, valor, codFormaPagto, obs);
}

// The same steps as Sangria: only the voucher named by `descricaoCNF` tells the two movements
// apart.
void TVEVaECFClass::Suprimento(Currency valor, const QString& obs, const QString& descricaoCNF,
                               const QString& descricaoFPG, int indiceBMP)
{
    Sangria(valor, obs, descricaoCNF, descricaoFPG, indiceBMP);
}

void TVEVaECFClass::RelatorioGerencial(const QStringList& relatorio, int vias, int indice)
{
    // Closes a report that was left open. The usual case is that there is none, so a failure is
    // ignored.
    Tentar([this] { Owner().FechaRelatorio(); });
    {
        // The inner block ends the rollback's life, so the message serves the opening only and the
        // earlier one is back before printing starts.
        const QScopedValueRollback mensagem(MsgAguarde, QString("Abrindo Relatório Gerencial, aguarde %d seg"));
        Owner().AbreRelatorioGerencial(indice);
    }
    ImprimirSobEspera([&] { ImprimeRelatorioGerencialLista(relatorio, vias, indice); });
}

void TVEVaECFClass::CupomVinculado(const QString& COO, const QString& codFormaPagto,
                                   const QString& codComprovanteNaoFiscal, Currency valor, const QStringList& relatorio,
                                   int vias)
{
    Owner().AbreCupomVinculado(COO, codFormaPagto, codComprovanteNaoFiscal, valor);
    ImprimirSobEspera([&] { ImprimeCupomVinculadoLista(relatorio, vias); });
}

void TVEVaECFClass::ImprimirSobEspera(const std::function<void()>& impressao)
{
    // The rollback restores the previous value even when the printing raises.
    const QScopedValueRollback retentar(Retentar, false);
    if (!ExibeMensagem)
        return impressao();
    // The window shows the copy being printed, and the reads must not write their countdown over it.
    const QScopedValueRollback controla(FormMsgControla, false);
    FormMsgDoProcedure(impressao);
}

void TVEVaECFClass::ImprimeRelatorioGerencialLista(const QStringList& relatorio, int vias, int)
{
    ImprimirVias("Relatório Gerencial", vias, [&] { Owner().LinhaRelatorioGerencial(relatorio.join('\n') + '\n'); });
}

void TVEVaECFClass::ImprimeCupomVinculadoLista(const QStringList& relatorio, int vias)
{
    ImprimirVias("Cupom Vinculado", vias, [&] { Owner().LinhaCupomVinculado(relatorio.join('\n') + '\n'); });
}

// Expects the document to be open already and closes it at the end. With 2 copies it prints,
// feeds, cuts, pauses, prints again and closes: the last copy gets no feed or cut here. With 0 it
// prints nothing but still closes.
void TVEVaECFClass::ImprimirVias(const QString& documento, int vias, const std::function<void()>& imprimirVia)
{
    for (int via = 1; via <= vias; ++via) {
        FormMsgPinta(PreencherMensagem(MsgRelatorio, {documento, QString::number(via)}));
        imprimirVia();
        if (via < vias) {
            Owner().PulaLinhas();
            Owner().CortaPapel();
            PausaEntreVias(via);
        }
    }
    FormMsgPinta("Fechando " + documento);
    Owner().FechaRelatorio();
}

void TVEVaECFClass::ImprimirLinhaALinha(const QByteArray& texto, const QByteArray& comando)
{
    // An empty text becomes one space, so that there is still a line to send. Each piece is padded
    // to the full width: with 48 columns, "abc" gets 45 spaces.
    for (const QByteArray& linha : QuebrarBytes(texto.isEmpty() ? QByteArray(" ") : texto, Colunas())) {
        EnviaComando(comando + linha.leftJustified(Colunas()), 6);
        if (!termica_)
            Pausar(100);
        // A failed wait does not stop the remaining lines.
        Tentar([this] { EmLinha(1); });
    }
}

void TVEVaECFClass::PulaLinhas(int numLinhas)
{
    // 0 is replaced by LinhasEntreCupons and a negative count by 0: 3 sends three line feeds, -2
    // sends an empty line text.
    LinhaRelatorioGerencial(QByteArray(std::max(numLinhas == 0 ? LinhasEntreCupons : numLinhas, 0), '\n'));
}

void TVEVaECFClass::CortaPapel(bool)
{
    // This default sends no cut command, only three line feeds, whichever kind of cut was asked
    // for.
    LinhaRelatorioGerencial("\n\n\n");
}

void TVEVaECFClass::PreparaTEF()
{
    Tentar([this] { Owner().FechaRelatorio(); });
    // These call the loaders directly instead of the accessors, so the tables are read again even
    // if already loaded. Pointers from earlier searches do not survive this.
    Owner().CarregaAliquotas();
    Owner().CarregaFormasPagamento();
    Owner().CarregaComprovantesNaoFiscais();
}

void TVEVaECFClass::PafMF_GerarCAT52(const Periodo& periodo, const QString& dirArquivos, const QString& numeroSerie)
{
    const QString serie = numeroSerie.isEmpty() ? NumSerie() : numeroSerie;
    // Each day becomes a period of its own: three days give three calls and three file names, and
    // an initial date after the final one gives none. The validity test also ends the loop for a
    // null initial date, which addDays would leave null forever.
    for (QDate dia = periodo.Inicial; dia.isValid() && dia <= periodo.Final; dia = dia.addDays(1))
        ArquivoMFD_DLL(Periodo{dia, dia}, JuntarCaminho(dirArquivos, NomeArqCAT52(rfdid_, serie, dia)), {docTodos},
                       finNFPTDM);
}

} // namespace velvora::ecf
