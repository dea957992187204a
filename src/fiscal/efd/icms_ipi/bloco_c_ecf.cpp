// Block C's fiscal printers: each daily reduction with its totalizers, and its coupons or its items sold.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/arredondamento.h"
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

/// The coupons of every cash desk. Two printers may well be at the same COO.
class CuponsPorCaixa {
public:
    void Inclui(const Documentos& pedidos)
    {
        for (const Documento& pedido : pedidos) {
            if (!pedido.Cupom())
                continue;
            if (pedido.ccf > 0)
                porCoo_.emplace(std::pair(pedido.caixa, pedido.coo), &pedido);
            Itens& doDia = itensPorDia_[{pedido.caixa, pedido.data}];
            std::ranges::copy(ItensDe(pedido), std::back_inserter(doDia));
        }
    }

    std::vector<const Documento*> DaFaixa(const QString& caixa, int primeiro, int ultimo) const
    {
        std::vector<const Documento*> cupons;
        const std::pair fim(caixa, ultimo);
        for (auto cupom = porCoo_.lower_bound({caixa, primeiro}); cupom != porCoo_.end() && cupom->first <= fim;
             ++cupom)
            cupons.push_back(cupom->second);
        return cupons;
    }

    const Itens& ItensDoDia(const QString& caixa, QDate dia) { return itensPorDia_[{caixa, dia}]; }

private:
    std::multimap<std::pair<QString, int>, const Documento*> porCoo_;
    std::map<std::pair<QString, QDate>, Itens> itensPorDia_;
};

/// The coupon's items, each with its share of the discount and of the addition. The last takes what rounding leaves.
std::vector<Item> ComRateio(const Documento& cupom)
{
    std::vector<Item> itens = cupom.itens;
    Currency soma;
    for (const Item& item : itens)
        soma += item.total;

    for (const Currency ajuste : {-cupom.desconto, cupom.acrescimo}) {
        Currency resto = ajuste;
        for (size_t i = 0; i < itens.size(); ++i) {
            const double proporcao = soma == 0 ? 0 : cupom.itens[i].total.ToDouble() / soma.ToDouble();
            const Currency parte =
                i + 1 == itens.size() ? resto : Currency(ArredondarMeioFora(ajuste.ToDouble() * proporcao));
            itens[i].total += parte;
            resto -= parte;
        }
    }
    return itens;
}

bool Tributado(const Item& item)
{
    return item.icms.aliquota > 0;
}

double IcmsDoCupom(const Item& item)
{
    return item.icms.aliquota.ToDouble() * item.total.ToDouble() / 100;
}

void PreencheReducao(TRegistroC405& reducao, const Row& linha)
{
    reducao.DT_DOC = linha["DATA_MOVIMENTO"].Date();
    reducao.CRO = linha["CONTADOR_REINICIO"].Int();
    reducao.CRZ = linha["CONTADOR_REDUCAO"].Int();
    reducao.NUM_COO_FIN = linha["COO_FINAL"].Int();
    reducao.GT_FIN = linha["GRANDE_TOTAL"].Money();
    reducao.VL_BRT = linha["VENDA_BRUTA"].Money();
}

} // namespace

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

    // A printer's day runs on past midnight, so the last reduction may cover coupons of the day after the period.
    const Documentos daMadrugada = escrituracao_.movimento.Pedidos({periodo_.fim.addDays(1), periodo_.fim.addDays(1)});
    CuponsPorCaixa cupons;
    cupons.Inclui(escrituracao_.pedidos);
    cupons.Inclui(daMadrugada);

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
        Totalizadores(reducao, totalizadores[linha["ID"].Int()], cupons.ItensDoDia(caixa, reducao.DT_DOC));
        if (perfil_ == TVEVaIndPerfil::pfPerfilA)
            Cupons(reducao, cupons.DaFaixa(caixa, linha["COO_INICIAL"].Int(), reducao.NUM_COO_FIN));
        Escoa();
    });
}

void TSPED_EFD::Totalizadores(TRegistroC405& reducao, const std::vector<Row>& totalizadores, const Itens& vendidos)
{
    const auto porProdutoEUnidade = [](const Item& item) { return std::tie(item.produto->id, item.unidade); };
    NomesDeTotalizadores nomes;
    for (const Row& linha : totalizadores) {
        const Totalizador totalizador = nomes.Proximo(linha["ALIQUOTA_TRIB"].Text());
        auto& registro = reducao.RegistroC420.New();
        registro.COD_TOT_PAR = totalizador.codigo;
        registro.VLR_ACUM_TOT = linha["TOTALIZADOR"].Money();
        registro.NR_TOT = totalizador.numero;
        if (perfil_ != TVEVaIndPerfil::pfPerfilB || totalizador.cst.isEmpty())
            continue;

        Itens itens;
        std::ranges::copy_if(vendidos, std::back_inserter(itens), [&](const Item* item) {
            return item->icms.cst == totalizador.cst && item->icms.aliquota == totalizador.aliquota;
        });
        for (const Item& soma : SomaPor(itens, porProdutoEUnidade)) {
            auto& resumo = registro.RegistroC425.New();
            resumo.COD_ITEM = cadastros_.DeclaraItemSemBarras(soma);
            resumo.QTD = soma.quantidade;
            resumo.UNID = cadastros_.DeclaraUnidade(soma.unidade);
            resumo.VL_ITEM = soma.total;
            resumo.VL_PIS = soma.pis.valor;
            resumo.VL_COFINS = soma.cofins.valor;
        }
    }
}

void TSPED_EFD::Cupons(TRegistroC405& reducao, const std::vector<const Documento*>& cupons)
{
    std::vector<Item> consolidados; // in the order in which they first appear
    for (const Documento* cupom : cupons) {
        if (std::ranges::none_of(cupom->itens, Tributado))
            continue;
        auto& registro = reducao.RegistroC460.New();
        registro.COD_MOD = "2D";
        registro.NUM_DOC = ZerosEsquerda(cupom->coo, 6);
        registro.DT_DOC = cupom->data;
        registro.VL_DOC = cupom->total;
        registro.VL_PIS = cupom->pis.valor;
        registro.VL_COFINS = cupom->cofins.valor;
        registro.CPF_CNPJ = ConsumidorIdentificado(*cupom);
        if (!registro.CPF_CNPJ.isEmpty())
            registro.NOM_ADQ = cupom->nomeDoConsumidor;

        for (const Item& item : ComRateio(*cupom)) {
            if (!Tributado(item))
                continue;
            auto& linha = registro.RegistroC470.New();
            linha.COD_ITEM = cadastros_.DeclaraItemSemBarras(item);
            linha.QTD = item.quantidade;
            linha.UNID = item.produto->unidade;
            linha.VL_ITEM = item.total;
            linha.CST_ICMS = item.icms.cst;
            linha.CFOP = item.cfop;
            linha.ALIQ_ICMS = item.icms.aliquota;
            linha.VL_PIS = item.pis.valor;
            linha.VL_COFINS = item.cofins.valor;

            if (const auto grupo = std::ranges::find(consolidados, PorTributacao(item), PorTributacao);
                grupo != consolidados.end())
                grupo->total += item.total;
            else
                consolidados.push_back(item);
        }
        Escoa();
    }

    for (const Item& soma : consolidados) {
        if (TemIcmsProprio(soma.icms.cst))
            debitos_ += IcmsDoCupom(soma);
        if (soma.total <= 0)
            continue;
        auto& linha = reducao.RegistroC490.New();
        linha.CST_ICMS = soma.icms.cst;
        linha.CFOP = soma.cfop;
        linha.ALIQ_ICMS = soma.icms.aliquota;
        linha.VL_OPR = linha.VL_BC_ICMS = soma.total;
        linha.VL_ICMS = Currency(IcmsDoCupom(soma));
    }
}

} // namespace velvora::fiscal::icms_ipi
