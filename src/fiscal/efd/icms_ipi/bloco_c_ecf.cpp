// Block C's fiscal printers: each daily reduction with its totalizers, and its coupons or its items sold.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/numeros.h"

namespace velvora::fiscal::icms_ipi {
namespace {

struct Totalizador {
    QString codigo;
    int numero = 0;
    /// The situation and rate of the items that it adds up; no situation for discounts and the like.
    QString cst = {};
    Currency aliquota = {};
};

/// Names the totalizers of one reduction. Letter codes share one counter, and rates have another.
class NomesDeTotalizadores {
public:
    Totalizador Proximo(const QString& gravado)
    {
        struct Conhecido {
            QStringView gravado;
            const char* codigo;
            const char* cst;
        };
        static constexpr Conhecido conhecidos[] = {{u"F", "F", "060"},     {u"FF", "F", "060"},  {u"I", "I", "040"},
                                                   {u"II", "I", "040"},    {u"N", "N", "041"},   {u"NN", "N", "041"},
                                                   {u"FS", "FS", "060"},   {u"NS", "NS", "041"}, {u"IS", "IS", "040"},
                                                   {u"DESC", "DT", ""},    {u"ACRE", "AT", ""},  {u"AT", "AT", ""},
                                                   {u"CANC", "Can-T", ""}, {u"OPNF", "OPNF", ""}};

        const QString nome = gravado.trimmed().toUpper();
        for (const auto& [texto, codigo, cst] : conhecidos) {
            if (texto == nome)
                return {.codigo = *cst ? codigo + QString::number(++letras_) : QString(codigo), .cst = cst};
        }
        const QString digitos = SomenteNumeros(nome);
        if (digitos.isEmpty())
            throw ErroDeConversao("O totalizador \"" + gravado + "\" de uma redução Z não é uma alíquota.");
        ++aliquotas_;
        return {ZerosEsquerda(aliquotas_, 2) + 'T' + digitos, aliquotas_, "000",
                Currency::DeCentavos(ParaInteiro(digitos))};
    }

private:
    int letras_ = 0;
    int aliquotas_ = 0;
};

/// A coupon's item at its value in the coupon: its share of the coupon's discount and addition taken. A coupon
/// charges no IPI or ST on top of its items.
Currency ValorNoCupom(const Item& item)
{
    return item.Operacao(false) - item.Ipi(false) - item.St(false);
}

} // namespace

/// One C490 for each situation, CFOP and rate of the items sold, whatever their tax: the reduction's every
/// totalizer is in them.
void TSPED_EFD::AnaliticoDaReducao(TRegistroC405& reducao, const QString& caixa,
                                   const std::map<ChaveDoAnalitico, Item, std::less<>>& somas)
{
    for (const auto& [chave, soma] : somas) {
        ConfereCfop(soma.cfop, QString("dos cupons do caixa %1 de %2").arg(caixa, FormatarData(reducao.DT_DOC)));
        const Currency valor = ValorNoCupom(soma);
        if (valor <= 0)
            continue;
        auto& linha = reducao.RegistroC490.New();
        linha.CST_ICMS = soma.icms.cst;
        linha.CFOP = soma.cfop;
        linha.ALIQ_ICMS = soma.icms.aliquota;
        linha.VL_OPR = valor;
        if (soma.icms.aliquota > 0) {
            linha.VL_BC_ICMS = valor;
            linha.VL_ICMS = EmCentavos(Currency(soma.icms.aliquota.ToDouble() * valor.ToDouble() / 100));
        }
        Apura(linha.VL_ICMS, true);
    }
}

void TSPED_EFD::Impressoras()
{
    const QString filtro = " where m.idempresa = :empresa and " + NoPeriodo("m.data_movimento");
    const Params parametros = ParametrosDe(escrituracao_.opcoes.empresa, periodo_);
    const Query reducoes = escrituracao_.db.Select(
        "select m.* from registro60m m" + filtro + " order by m.seriaecf, m.caixa, m.data_movimento, m.id", parametros);
    if (reducoes.IsEmpty())
        return;

    std::map<int, std::vector<Row>> totalizadores;
    for (const Row& linha :
         escrituracao_.db.Select("select a.id_reg60m, a.aliquota_trib, a.totalizador from registro60m m "
                                 "join registro60a a on a.id_reg60m = m.id" +
                                     filtro + " and a.totalizador > 0 order by a.id",
                                 parametros))
        totalizadores[linha["ID_REG60M"].Int()].push_back(linha);

    TRegistroC400* impressora = nullptr;
    escrituracao_.Percorre("Registros do ECF", reducoes, [&](const Row& linha) {
        const QString serie = linha["SERIAECF"].Text();
        const QString caixa = linha["CAIXA"].Text();
        if (!impressora || impressora->ECF_FAB != serie || impressora->ECF_CX != caixa) {
            impressora = &efd_.Bloco_C.New<TRegistroC400>();
            impressora->COD_MOD = "2D";
            impressora->ECF_MOD = "ECF";
            impressora->ECF_FAB = serie;
            impressora->ECF_CX = caixa;
        }
        auto& reducao = impressora->RegistroC405.New();
        PreencheReducao(reducao, linha);
        Totalizadores(reducao, totalizadores[linha["ID"].Int()], caixa);
        if (perfil_ == TVEVaIndPerfil::pfPerfilA)
            Cupons(reducao, caixa, linha["COO_INICIAL"].Int());
        else
            AnaliticoDaReducao(reducao, caixa, analiticoDoDia_[{caixa, reducao.DT_DOC}]);
        Escoa();
    });
}

/// Profile B lists the items sold on the reduction's day by its cash desk, summed by product and unit. C425 and C490
/// take the fiscal coupons, as profile A's C460 do: an NFC-e that a desk issued is its own C100's.
void TSPED_EFD::SomaDoDia(const Documento& cupom)
{
    if (!cupom.Cupom() || cupom.ccf <= 0)
        return;
    auto& vendidos = vendidosNoDia_[{cupom.caixa, cupom.data}];
    for (const Item& item : cupom.itens)
        SomaEm(vendidos, std::tie(item.icms.cst, item.icms.aliquota, item.produto->id, item.unidade), item);
    auto& analitico = analiticoDoDia_[{cupom.caixa, cupom.data}];
    for (const Item& item : cupom.itens)
        SomaEm(analitico, PorTributacao(item), item);
}

void TSPED_EFD::Totalizadores(TRegistroC405& reducao, const std::vector<Row>& totalizadores, const QString& caixa)
{
    const auto& vendidos = vendidosNoDia_[{caixa, reducao.DT_DOC}];
    NomesDeTotalizadores nomes;
    for (const Row& linha : totalizadores) {
        const Totalizador totalizador = nomes.Proximo(linha["ALIQUOTA_TRIB"].Text());
        auto& registro = reducao.RegistroC420.New();
        registro.COD_TOT_PAR = totalizador.codigo;
        registro.VLR_ACUM_TOT = linha["TOTALIZADOR"].Money();
        registro.NR_TOT = totalizador.numero;
        if (perfil_ != TVEVaIndPerfil::pfPerfilB || totalizador.cst.isEmpty())
            continue;

        // In the order of the products and units, at their value in the coupons, as the totalizer has them.
        for (const auto& [chave, soma] : vendidos) {
            if (std::get<0>(chave) != totalizador.cst || std::get<1>(chave) != totalizador.aliquota)
                continue;
            auto& resumo = registro.RegistroC425.New();
            resumo.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
            resumo.QTD = soma.quantidade;
            resumo.UNID = cadastros_.DeclaraUnidade(soma.unidade);
            resumo.VL_ITEM = ValorNoCupom(soma);
            resumo.VL_PIS = soma.pis.valor;
            resumo.VL_COFINS = soma.cofins.valor;
        }
    }
}

/// The reduction's coupons are read from the database, in the order of their COOs: a printer's coupons are the
/// bulk of a shop's month. Each lists all its items, taxed or not, at their value in the coupon.
void TSPED_EFD::Cupons(TRegistroC405& reducao, const QString& caixa, int primeiroCoo)
{
    std::map<ChaveDoAnalitico, Item, std::less<>> consolidados;
    const Periodo comMadrugada{periodo_.inicio, periodo_.fim.addDays(1)};
    escrituracao_.movimento.PercorreCupons(comMadrugada, caixa, primeiroCoo, reducao.NUM_COO_FIN,
                                           [&](const Documento& cupom) {
                                               DeclaraItensDoCupom(cupom);
                                               if (cupom.itens.empty())
                                                   return;
                                               auto& registro = reducao.RegistroC460.New();
                                               registro.COD_MOD = QStringLiteral("2D");
                                               registro.NUM_DOC = ZerosEsquerda(cupom.coo, 6);
                                               registro.DT_DOC = cupom.data;
                                               registro.VL_DOC = cupom.total;
                                               registro.VL_PIS = cupom.pis.valor;
                                               registro.VL_COFINS = cupom.cofins.valor;
                                               registro.CPF_CNPJ = ConsumidorIdentificado(cupom);
                                               if (!registro.CPF_CNPJ.isEmpty())
                                                   registro.NOM_ADQ = cupom.nomeDoConsumidor;

                                               for (const Item& item : cupom.itens) {
                                                   auto& linha = registro.RegistroC470.New();
                                                   linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(item);
                                                   linha.QTD = item.quantidade;
                                                   linha.UNID = item.produto->unidade;
                                                   linha.VL_ITEM = ValorNoCupom(item);
                                                   linha.CST_ICMS = item.icms.cst;
                                                   linha.CFOP = item.cfop;
                                                   linha.ALIQ_ICMS = item.icms.aliquota;
                                                   linha.VL_PIS = item.pis.valor;
                                                   linha.VL_COFINS = item.cofins.valor;
                                                   SomaEm(consolidados, PorTributacao(item), item);
                                               }
                                               Escoa();
                                           });
    AnaliticoDaReducao(reducao, caixa, consolidados);
}

} // namespace velvora::fiscal::icms_ipi
