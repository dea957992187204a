// Block M: the period's PIS and COFINS, reckoned from the revenue and purchase lines that the other blocks wrote.
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/arredondamento.h"

namespace velvora::fiscal::contribuicoes {
namespace {

/// The basic rates of each regime, in percent.
struct Aliquotas {
    Currency naoCumulativa, cumulativa;
};

Aliquotas Basicas(Contribuicao contribuicao)
{
    return contribuicao == Contribuicao::Pis ? Aliquotas{Currency(1.65), Currency(0.65)}
                                             : Aliquotas{Currency(7.6), Currency(3)};
}

bool DaAliquotaBasica(const QString& cst)
{
    return cst == u"01";
}

/// The kind of contribution of the revenue's situation; none for one that bears no contribution.
std::optional<TVEVaCodCont> CodigoDaContribuicao(const QString& cst, Regime regime)
{
    using enum TVEVaCodCont;
    const bool cumulativo = regime == Regime::Cumulativo;
    if (cst == u"01")
        return cumulativo ? ccAcumAliqBasica : ccNaoAcumAliqBasica;
    if (cst == u"02")
        return cumulativo ? ccAcumAliqDiferenciada : ccNaoAcumAliqDiferenciada;
    if (cst == u"03")
        return cumulativo ? ccAcumAliqUnidProduto : ccNaoAcumAliqUnidProduto;
    if (cst == u"05")
        return ccApuradaPorST;
    return std::nullopt;
}

/// Whether the purchase's situation gives a credit: on its value (50 to 56), or, with `presumido`, a presumed one.
bool DaCredito(const QString& cst, bool presumido = false)
{
    const int numero = cst.toInt();
    return (numero >= 50 && numero <= 56) || (presumido && numero >= 60 && numero <= 67);
}

/// The credit's code: its link to the revenue (by the situation, 50 to 56) and the kind of its rate.
QString CodigoDoCredito(const QString& cst, Currency aliquota, Contribuicao contribuicao)
{
    const int vinculo = cst.toInt() - 49;
    const QString tipo = aliquota == Basicas(contribuicao).naoCumulativa ? "01" : "02";
    return QString::number(vinculo) + tipo;
}

/// The fields of the registers of one contribution, under one set of names.
struct CamposDoPis {
    using Credito = TRegistroM100;
    static constexpr Contribuicao contribuicao = Contribuicao::Pis;
    static auto& Creditos(TRegistroM001& bloco) { return bloco.RegistroM100; }
    static auto& Consolidacao(TRegistroM001& bloco) { return *bloco.RegistroM200; }
    static auto& Bases(TRegistroM100& credito) { return credito.RegistroM105; }
    static auto& Contribuicoes(TRegistroM200& consolidacao) { return consolidacao.RegistroM210; }
    static auto& Recolhimentos(TRegistroM200& consolidacao) { return consolidacao.RegistroM205; }
    static auto Campos(TRegistroM100& c) { return std::tie(c.VL_BC_PIS, c.ALIQ_PIS); }
    static auto Campos(TRegistroM105& b) { return std::tie(b.CST_PIS, b.VL_BC_PIS_TOT, b.VL_BC_PIS_NC, b.VL_BC_PIS); }
    static auto& Aliquota(TRegistroM210& c) { return c.ALIQ_PIS; }
    // The codes of the revenue under which each regime's PIS is paid.
    static constexpr const char* receitaNaoCumulativa = "691201";
    static constexpr const char* receitaCumulativa = "810902";
};

struct CamposDaCofins {
    using Credito = TRegistroM500;
    static constexpr Contribuicao contribuicao = Contribuicao::Cofins;
    static auto& Creditos(TRegistroM001& bloco) { return bloco.RegistroM500; }
    static auto& Consolidacao(TRegistroM001& bloco) { return *bloco.RegistroM600; }
    static auto& Bases(TRegistroM500& credito) { return credito.RegistroM505; }
    static auto& Contribuicoes(TRegistroM600& consolidacao) { return consolidacao.RegistroM610; }
    static auto& Recolhimentos(TRegistroM600& consolidacao) { return consolidacao.RegistroM605; }
    static auto Campos(TRegistroM500& c) { return std::tie(c.VL_BC_COFINS, c.ALIQ_COFINS); }
    static auto Campos(TRegistroM505& b)
    {
        return std::tie(b.CST_COFINS, b.VL_BC_COFINS_TOT, b.VL_BC_COFINS_NC, b.VL_BC_COFINS);
    }
    static auto& Aliquota(TRegistroM610& c) { return c.ALIQ_COFINS; }
    static constexpr const char* receitaNaoCumulativa = "585601";
    static constexpr const char* receitaCumulativa = "217201";
};

/// Writes one contribution's credits, its contribution by kind and rate, and what is left to pay of each regime.
template <typename Campos>
void Apura(TRegistroM001& bloco, const Apuracao& apuracao)
{
    auto& consolidacao = Campos::Consolidacao(bloco);
    Currency naoCumulativa, cumulativa;
    for (const auto& [chave, soma] : apuracao.debitos) {
        const auto& [regime, cst, aliquota] = chave;
        auto& linha = Campos::Contribuicoes(consolidacao).New();
        linha.COD_CONT = *CodigoDaContribuicao(cst, regime);
        linha.VL_REC_BRT = soma.receita;
        linha.VL_BC_CONT = soma.base;
        Campos::Aliquota(linha) = aliquota.ToDouble();
        linha.VL_CONT_APUR = linha.VL_CONT_PER = ValorDaContribuicao(soma.base, aliquota);
        linha.VL_CONT_DIFER = linha.VL_CONT_DIFER_ANT = Currency();
        (regime == Regime::Cumulativo ? cumulativa : naoCumulativa) += linha.VL_CONT_PER;
    }

    // The credits are spent on the non-cumulative contribution in their order, as far as it goes.
    Currency aDescontar = naoCumulativa;
    std::map<std::pair<QString, Currency>, typename Campos::Credito*> creditos;
    for (const auto& [chave, soma] : apuracao.creditos) {
        const auto& [cst, natureza, aliquota] = chave;
        const QString codigo = CodigoDoCredito(cst, aliquota, Campos::contribuicao);
        auto*& credito = creditos[{codigo, aliquota}];
        if (!credito) {
            credito = &Campos::Creditos(bloco).New();
            credito->COD_CRED = codigo;
            credito->IND_CRED_ORI = TVEVaIndCredOri::icoOperProprias;
            std::get<0>(Campos::Campos(*credito)) = Currency();
            std::get<1>(Campos::Campos(*credito)) = aliquota.ToDouble();
        }
        auto& base = Campos::Bases(*credito).New();
        auto [situacao, total, naoCumulativo, daBase] = Campos::Campos(base);
        DefineCodigo(situacao, cst);
        base.NAT_BC_CRED = natureza;
        total = naoCumulativo = daBase = soma.base;
        *std::get<0>(Campos::Campos(*credito)) += soma.base;
    }
    Currency descontado;
    for (const auto& [chave, credito] : creditos) {
        credito->VL_CRED = credito->VL_CRED_DISP =
            ValorDaContribuicao(*std::get<0>(Campos::Campos(*credito)), chave.second);
        const Currency usado = std::min(credito->VL_CRED_DISP, aDescontar);
        aDescontar -= usado;
        descontado += usado;
        credito->VL_CRED_DESC = usado;
        credito->IND_DESC_CRED =
            usado == credito->VL_CRED_DISP ? TVEVaIndDescCred::idcTotal : TVEVaIndDescCred::idcParcial;
        credito->SLD_CRED = credito->VL_CRED_DISP - usado;
    }

    consolidacao.VL_TOT_CONT_NC_PER = naoCumulativa;
    consolidacao.VL_TOT_CRED_DESC = descontado;
    consolidacao.VL_TOT_CONT_NC_DEV = consolidacao.VL_CONT_NC_REC = naoCumulativa - descontado;
    consolidacao.VL_TOT_CONT_CUM_PER = consolidacao.VL_CONT_CUM_REC = cumulativa;
    consolidacao.VL_TOT_CONT_REC = consolidacao.VL_CONT_NC_REC + consolidacao.VL_CONT_CUM_REC;
    // What is to be paid, under the code of its revenue, by the field of the consolidation that holds it.
    for (const auto& [campo, receita, valor] :
         {std::tuple{"08", Campos::receitaNaoCumulativa, consolidacao.VL_CONT_NC_REC},
          std::tuple{"12", Campos::receitaCumulativa, consolidacao.VL_CONT_CUM_REC}}) {
        if (valor <= 0)
            continue;
        auto& recolhimento = Campos::Recolhimentos(consolidacao).New();
        recolhimento.NUM_CAMPO = campo;
        recolhimento.COD_REC = receita;
        recolhimento.VL_DEBITO = valor;
    }
}

/// The entry's situation for the situation of an exit, as the supplier's note gives it.
QString SituacaoDeEntrada(const QString& cst, Regime regime)
{
    static const QHash<QString, QString> deEntrada{{"04", "70"}, {"05", "75"}, {"06", "73"}, {"07", "71"},
                                                   {"08", "74"}, {"09", "72"}, {"49", "98"}};
    if (cst == u"01" || cst == u"02" || cst == u"03")
        return regime == Regime::Cumulativo ? "70" : "50";
    return deEntrada.value(cst, cst);
}

} // namespace

TVEVaNatBcCred NaturezaDoCredito(const QString& cfop)
{
    const QString operacao = SomenteNumeros(cfop).mid(1);
    return operacao == u"101" || operacao == u"401" || operacao == u"352" ? TVEVaNatBcCred::bccAqBensUtiComoInsumo
                                                                          : TVEVaNatBcCred::bccAqBensRevenda;
}

Currency ValorDaContribuicao(Currency base, Currency aliquota)
{
    // In ten-thousandths both, so the product is in hundred-millionths of a percent: cents times 10^8.
    const __int128 produto = __int128(base.Bruto()) * aliquota.Bruto();
    return Currency::DeCentavos(qint64(Dividir(produto, 100'000'000, Arredondamento::MeioFora)));
}

Regime TSPED_PC::RegimeDe(Contribuicao contribuicao, const Tributo& tributo) const
{
    switch (incidencia_) {
    case TVEVaCodIncTrib::codEscrOpIncNaoCumulativo: return Regime::NaoCumulativo;
    case TVEVaCodIncTrib::codEscrOpIncCumulativo: return Regime::Cumulativo;
    case TVEVaCodIncTrib::codEscrOpIncAmbos: break;
    }
    return tributo.aliquota == Basicas(contribuicao).cumulativa ? Regime::Cumulativo : Regime::NaoCumulativo;
}

std::pair<QString, Currency> TSPED_PC::Classifica(Contribuicao contribuicao, const Item& item, SemSituacao padrao) const
{
    const Tributo& tributo = Da(contribuicao, item);
    const Regime regime = RegimeDe(contribuicao, tributo);
    QString cst = CodigoDaSituacao(tributo.cst, padrao);
    if (item.documento && item.documento->Entrada()) {
        cst = SituacaoDeEntrada(cst, regime);
        // A purchase that gives no credit has no rate for one.
        if (!DaCredito(cst, true))
            return {cst, Currency()};
    }
    return {cst, AliquotaNoRegime(contribuicao, cst, tributo.aliquota, regime)};
}

Currency AliquotaNoRegime(Contribuicao contribuicao, const QString& cst, Currency aliquota, Regime regime)
{
    if (!DaAliquotaBasica(cst))
        return aliquota;
    const Aliquotas basicas = Basicas(contribuicao);
    return regime == Regime::Cumulativo ? basicas.cumulativa : basicas.naoCumulativa;
}

Currency TSPED_PC::Debita(Contribuicao contribuicao, Regime regime, const QString& cst, Currency aliquota,
                          Currency receita, Currency base)
{
    Apuracao& apuracao = contribuicao == Contribuicao::Pis ? pis_ : cofins_;
    apuracao.comReceita = true;
    if (CodigoDaContribuicao(cst, regime)) {
        Apuracao::Soma& soma = apuracao.debitos[{regime, cst, aliquota}];
        soma.receita += receita;
        soma.base += base;
    }
    return ValorDaContribuicao(base, aliquota);
}

Currency TSPED_PC::Credita(Contribuicao contribuicao, const QString& cst, const QString& cfop, Currency aliquota,
                           Currency base)
{
    // A line whose base or rate is nothing gives no credit, and block M writes no line for it.
    if (DaCredito(cst) && incidencia_ != TVEVaCodIncTrib::codEscrOpIncCumulativo && base > 0 && aliquota > 0) {
        (contribuicao == Contribuicao::Pis ? pis_ : cofins_).creditos[{cst, NaturezaDoCredito(cfop), aliquota}].base +=
            base;
    }
    return ValorDaContribuicao(base, aliquota);
}

void TSPED_PC::DadosBlocoPC_M()
{
    // A file with revenue or credits assesses both contributions, even to nothing.
    if (!pis_.comReceita && pis_.creditos.empty() && !cofins_.comReceita && cofins_.creditos.empty())
        return;
    auto& bloco = efd_.Bloco_M.New<TRegistroM001>();
    bloco.IND_MOV = TVEVaIndMov::imComDados;
    Apura<CamposDoPis>(bloco, pis_);
    Apura<CamposDaCofins>(bloco, cofins_);
}

} // namespace velvora::fiscal::contribuicoes
