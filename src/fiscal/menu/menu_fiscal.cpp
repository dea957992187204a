/*
 * Carries out the menu's entries, on the fiscal printer or as files. The printed ones first pass
 * ExigeImpressoraLivre. The files start from NovoArquivo, which clears the old one, and all but
 * the EFD are then signed through GeraAssinado. ConfereImpressora records the printer's status in
 * the shared ctx.paf, and that status later decides whether the file entries ask the printer
 * anything, so it has to run before them to count.
 */
#include "fiscal/menu/menu_fiscal.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"
#include "ecf/paf/ead.h"
#include "fiscal/efd/dm_sped.h"
#include "fiscal/efd/geracao.h"
#include "fiscal/paf/registros_ecf.h"
#include "fiscal/paf/vendas_identificadas.h"
#include "fiscal/relatorios/encerrantes.h"
#include "fiscal/relatorios/estoque_composto.h"
#include "fiscal/relatorios/gerenciais.h"
#include "fiscal/sintegra/sintegra_do_menu.h"
#include "store/dm_veva.h"
#include "store/funcoes_paf.h"

namespace velvora::fiscal {
namespace {

constexpr int letrasDaSerieNoNome = 14;

/// Replaces whatever goes wrong on the way to the printer with the message that the operator knows.
auto Comunicando(const auto& passo)
{
    // The result of `passo` is handed on untouched. On an Erro the known message comes first and
    // the original one follows on a second line, so the cause is not lost.
    try {
        return passo();
    } catch (const Erro& erro) {
        throw Erro(QString(TFuncoesPAF::semComunicacao) + '\n' + erro.Mensagem());
    }
}

// Any state other than these four counts as free.
bool ComDocumentoAberto(ecf::TVEVaECFEstado estado)
{
    return estado == ecf::estVenda || estado == ecf::estPagamento || estado == ecf::estRelatorio ||
           estado == ecf::estNaoFiscal;
}

// The Sintegra of March 2024 becomes SINTEGRA_01032024_31032024.TXT, so another run for the same
// period replaces the file and another period does not.
QString NomeDoPeriodo(const QString& prefixo, const Periodo& periodo)
{
    return prefixo + FormatarData(periodo.inicio, u"_ddmmyyyy") + FormatarData(periodo.fim, u"_ddmmyyyy") + ".TXT";
}

} // namespace

// PAFECF is dereferenced here, so it must already be set in `veva`. All three objects are held by
// reference and must outlive the menu.
MenuFiscal::MenuFiscal(TDmVeVa& veva, TDmPosto& posto) : ctx(veva.ctx), veva_(veva), paf_(*veva.PAFECF), posto_(posto)
{
}

void MenuFiscal::ConfereImpressora()
{
    // The status keeps its earlier value here, as it does when the check below finds no
    // divergence.
    if (!paf_.VerificaImpressoraLigada())
        return;
    std::optional<QString> divergencia;
    // Tentar tells whether the check could be carried out, and `divergencia` what it found; the
    // second means something only when the first succeeded.
    if (!ecf::Tentar([&] { divergencia = paf_.VerificacoesPAFECF(); })) {
        ctx.paf.sControleECFAtivo = ControleEcf::SemResposta;
    } else if (divergencia) {
        ctx.paf.sControleECFAtivo = ControleEcf::Inconsistente;
        ctx.prompts.Avisar(*divergencia);
    }
}

bool MenuFiscal::ImpressoraResponde() const
{
    // An inconsistent printer still counts as one that answers.
    return ctx.paf.sControleECFAtivo != ControleEcf::SemResposta;
}

void MenuFiscal::ExigeImpressoraLivre()
{
    // Only the reading of the state is wrapped. The refusal is thrown outside Comunicando, so it
    // does not reach the operator as a failure of communication.
    if (ComDocumentoAberto(Comunicando([this] { return paf_.Impressora().Estado(); })))
        throw Recusa("Existe um cupom aberto na ECF. Verifique!");
}

void MenuFiscal::LeituraX()
{
    ExigeImpressoraLivre();
    paf_.Impressora().LeituraX();
    // An inconsistent printer gets the reading alone, without the totalizer control.
    if (ctx.paf.gPosto && ctx.paf.sControleECFAtivo == ControleEcf::Ativo)
        EmiteControleEncerranteReducaoZ(ctx, paf_, posto_);
}

void MenuFiscal::ParametrosDeConfiguracao()
{
    ExigeImpressoraLivre();
    Imprime_ParametrosPAFECF(ctx, paf_);
}

void MenuFiscal::AbastecimentosPendentes()
{
    ExigeImpressoraLivre();
    // The qualifier is needed: inside the class the bare name finds this method, not the free
    // function.
    if (!fiscal::AbastecimentosPendentes(ctx, paf_))
        throw Erro("Erro ao emitir relatorio de abastecimentos pendentes!!!");
}

void MenuFiscal::RelatorioDeEncerrantes()
{
    ExigeImpressoraLivre();
    EmiteControleEncerranteReducaoZ(ctx, paf_, posto_);
}

/// An older file of the name goes first, so that a run that fails does not leave it to pass for the new one.
QString MenuFiscal::NovoArquivo(const QString& nome) const
{
    QString arquivo = JuntarCaminho(CriarPasta(ctx.paf.gPathArqMenu), nome);
    ApagarArquivo(arquivo);
    return arquivo;
}

QString MenuFiscal::GeraAssinado(const QString& nome, const std::function<void(const QString&)>& gera) const
{
    QString arquivo = NovoArquivo(nome);
    gera(arquivo);
    // Signed only after `gera` has returned. If it throws, the file stays unsigned and no path is
    // returned.
    veva_.VEVaEAD1->AssinarArquivoComEAD(arquivo);
    return arquivo;
}

QString MenuFiscal::IndiceTecnicoDeProducao()
{
    // A printer known not to answer is not asked, since the failed question would stop a file that
    // can be made without it.
    if (ImpressoraResponde())
        ExigeImpressoraLivre();
    return GeraAssinado("TAB.IND.TEC.PRODUCAO.TXT",
                        [this](const QString& arquivo) { GeraRelatorioEstoqueComposto(ctx, arquivo); });
}

/// The configured one while the printer is off, for an inspector must get the file even then.
QString MenuFiscal::SerieDaImpressora()
{
    return ImpressoraResponde() ? Comunicando([this] { return paf_.Impressora().NumSerie(); }) : ctx.paf.gSerial;
}

QString MenuFiscal::RegistrosDoPafEcf(const Periodo& periodo, const std::vector<int>& produtosDoEstoque)
{
    // Slashes go before the cut, so they do not use up any of the 14 characters. A serial of
    // "DR0510BR000000123456" leaves "BR000000123456". With the code 123 and a period from 1 March
    // 2024, the name passed to NomeSeguro is "000123BR00000012345601032024".
    const QString serie = SerieDaImpressora().trimmed().remove('/').remove('\\').right(letrasDaSerieNoNome);
    const QString nome = ZerosEsquerda(ctx.paf.gCodNacional, 6) + serie + FormatarData(periodo.inicio, u"ddmmyyyy");
    return GeraAssinado(NomeSeguro(nome) + ".TXT",
                        [&](const QString& arquivo) { RegistrosECF(ctx, paf_, arquivo, periodo, produtosDoEstoque); });
}

QString MenuFiscal::VendasIdentificadas(int mes, int ano, const QString& cpfCnpj)
{
    // The name holds neither month nor buyer, so each run replaces the file of the one before.
    return GeraAssinado("Vendas_Identifidacadas.txt",
                        [&](const QString& arquivo) { fiscal::VendasIdentificadas(ctx, arquivo, cpfCnpj, mes, ano); });
}

QString MenuFiscal::VendasEmSintegra(const Periodo& periodo)
{
    return GeraAssinado(NomeDoPeriodo("SINTEGRA", periodo),
                        [&](const QString& arquivo) { GeraSintegraDoMenu(ctx, arquivo, periodo); });
}

QString MenuFiscal::VendasEmEfd(const Periodo& periodo)
{
    TDmSPED sped(ctx);
    sped.LeIni();
    // Set after LeIni, so that this value stands whatever the settings hold.
    sped.sTruncado = true;
    const QString arquivo = NovoArquivo(NomeDoPeriodo("SPED", periodo));
    // The inventory of the period's end: a later one is refused by the file's validator.
    return GeraEfdIcmsIpi(
        ctx.db, ctx.relogio, sped,
        {.empresa = ctx.IdEmpresaAtual, .periodo = periodo, .arquivo = arquivo, .dataDoInventario = periodo.fim});
}

} // namespace velvora::fiscal
