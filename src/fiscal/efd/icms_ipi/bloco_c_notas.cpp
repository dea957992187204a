// Block C, and its purchase and sale notes: C100 with their items and analytic lines.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/numeros.h"

namespace velvora::fiscal::icms_ipi {
namespace {

QString SituacaoDePisCofins(const Item& item, const Tributo& tributo)
{
    if (tributo.cst.isEmpty())
        return item.documento->Entrada() ? QStringLiteral("99") : QStringLiteral("49");
    // Two digits, as the items mostly keep it, are their own code when they are one.
    const QString& cst = tributo.cst;
    const auto digito = [&](int posicao) { return cst[posicao] >= u'0' && cst[posicao] <= u'9'; };
    if (cst.size() == 2 && digito(0) && digito(1))
        return EhSituacaoDePisCofins((cst[0].unicode() - u'0') * 10 + cst[1].unicode() - u'0') ? cst : QString();
    return CodigoDePisCofins(ParaInteiro(cst));
}

Currency SePositivo(Currency valor)
{
    return std::max(valor, Currency());
}

} // namespace

void TSPED_EFD::DadosBloco_C()
{
    efd_.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;

    // Of a fuel's tanks, the first one registered is the last one read, and stays.
    for (const Row& tanque :
         escrituracao_.db.Select("select id_produto, tanque_numero from tanques_abastec order by id desc"))
        tanqueDoProduto_[tanque["ID_PRODUTO"].Int()] = tanque["TANQUE_NUMERO"].Text();

    PercorreDocumentos();

    if (perfil_ == TVEVaIndPerfil::pfPerfilA) {
        NotasDeConsumidor();
        NotasManuais();
    } else if (perfil_ == TVEVaIndPerfil::pfPerfilB) {
        ResumosDiariosDeNotas();
    }
    Impressoras();
    efd_.WriteBloco_C(true);
}

/// Writes block C once a hundred documents have gathered in it, so that a month's registers are never all held.
void TSPED_EFD::Escoa()
{
    constexpr int documentosPorPassada = 100;
    if (++documentosNaoEscritos_ < documentosPorPassada)
        return;
    documentosNaoEscritos_ = 0;
    efd_.WriteBloco_C(false);
}

void TSPED_EFD::Nota(const Documento& documento)
{
    auto& nota = efd_.Bloco_C.New<TRegistroC100>();
    PreencheNota(nota, documento, escrituracao_.opcoes.verificaSTIPI);
    nota.VL_MERC = documento.valor;
    nota.VL_FRT = documento.frete;
    if (!documento.Entrada() && documento.NFCe())
        nota.VL_BC_ICMS = nota.VL_ICMS = 0;
    else
        nota.COD_PART = CodigoDoParticipante(documento);

    const Currency divisor = documento.Entrada() ? documento.total : documento.valor;
    const double indice = escrituracao_.opcoes.indiceDeDespesas ? IndiceDeDespesas(documento, divisor) : 1;
    if (documento.chave.isEmpty() || nota.IND_EMIT == TVEVaIndEmit::edTerceiros)
        ItensDaNota(nota, documento, indice);
    AnaliticoDaNota(nota, documento, indice);
}

void TSPED_EFD::ItensDaNota(TRegistroC100& nota, const Documento& documento, double indice)
{
    int numero = 0;
    for (const Item& item : SomaPor(ItensDe(documento), PorProdutoETributos)) {
        auto& linha = nota.RegistroC170.New();
        PreencheItemDaNota(linha, ++numero, item, indice);
        linha.COD_ITEM = cadastros_.DeclaraItem(item);
        linha.VL_ITEM = item.total;
        linha.CST_ICMS = item.icms.cst;
        linha.CST_IPI = SituacaoDoIpi(item);
        linha.CST_PIS = SituacaoDePisCofins(item, item.pis);
        linha.ALIQ_PIS_PERC = item.pis.aliquota;
        linha.CST_COFINS = SituacaoDePisCofins(item, item.cofins);
        linha.ALIQ_COFINS_PERC = item.cofins.aliquota;

        if (documento.Entrada() && item.produto->combustivel) {
            auto& armazenamento = linha.RegistroC171.New();
            armazenamento.NUM_TANQUE = tanqueDoProduto_.value(item.produto->id);
            armazenamento.QTDE = item.quantidade;
        }
    }
}

void TSPED_EFD::AnaliticoDaNota(TRegistroC100& nota, const Documento& documento, double indice)
{
    Currency despesas = SePositivo(documento.frete) + SePositivo(documento.seguro) + SePositivo(documento.outros);
    for (const Item& soma : SomaPor(ItensDe(documento), PorTributacao)) {
        auto& linha = nota.RegistroC190.New();
        linha.CST_ICMS = soma.icms.cst;
        linha.CFOP = soma.cfop;
        // The expenses go on the first line alone.
        linha.VL_OPR = (soma.total + soma.st.valor + std::exchange(despesas, 0)) * indice;
        if (!documento.Entrada() && documento.NFCe())
            continue;

        linha.ALIQ_ICMS = soma.icms.aliquota;
        linha.VL_BC_ICMS = soma.icms.base * indice;
        linha.VL_ICMS = soma.icms.valor * indice;
        linha.VL_BC_ICMS_ST = soma.st.base;
        linha.VL_ICMS_ST = soma.st.valor;
        linha.VL_IPI = soma.ipi.valor;
        Apura(soma, indice);
    }
}

void TSPED_EFD::Apura(const Item& soma, double indice)
{
    const Documento& documento = *soma.documento;
    if (TemIcmsProprio(soma.icms.cst))
        (documento.Entrada() ? creditos_ : debitos_) += soma.icms.valor.ToDouble() * indice;
    if (TemSubstituicao(soma.icms.cst)) {
        Saldo& saldo = substituicaoPorUf_[documento.participante.uf];
        (documento.Entrada() ? saldo.credito : saldo.debito) += soma.st.valor;
    }
}

} // namespace velvora::fiscal::icms_ipi
