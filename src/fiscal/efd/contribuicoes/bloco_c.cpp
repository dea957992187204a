// Block C, which only the detailed criterion fills, and its purchase and sale notes.
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/numeros.h"

namespace velvora::fiscal::contribuicoes {
namespace {

TVEVaCstIcms SituacaoDoIcms(const QString& cst)
{
    switch (ParaInteiro(cst)) {
    case 0: return TVEVaCstIcms::sticmsTributadaIntegralmente;
    case 10: return TVEVaCstIcms::sticmsTributadaComCobracaPorST;
    case 20: return TVEVaCstIcms::sticmsComReducao;
    case 40: return TVEVaCstIcms::sticmsIsenta;
    case 41: return TVEVaCstIcms::sticmsNaoTributada;
    case 60: return TVEVaCstIcms::sticmsCobradoAnteriormentePorST;
    case 70: return TVEVaCstIcms::sticmsComReducaoPorST;
    default: return TVEVaCstIcms::sticmsNenhum;
    }
}

} // namespace

void TSPED_PC::DadosBlocoPC_C()
{
    if (!Detalhada())
        return;
    efd_.Bloco_C.New<TRegistroC001>().IND_MOV = TVEVaIndMov::imComDados;
    auto& estabelecimento = efd_.Bloco_C.New<TRegistroC010>();
    estabelecimento.CNPJ = cnpj_;
    estabelecimento.IND_ESCRI = TVEVaIndEscrituracao::IndEscriConsolidado;

    escrituracao_.PercorreNotas(compras_, pedidos_, [this](const Documento& nota) { Nota(nota); });

    ConsolidaSaidas();
    if (escrituracao_.opcoes.notasDeEntrada)
        ConsolidaEntradas();
    ConsolidaCupons();
}

void TSPED_PC::Nota(const Documento& documento)
{
    auto& nota = efd_.Bloco_C.New<TRegistroC100>();
    PreencheNota(nota, documento, escrituracao_.opcoes.verificaSTIPI);
    nota.COD_PART = CodigoDoParticipante(documento);

    const double indice = IndiceDeDespesas(documento, documento.total);
    const SemSituacao padrao = documento.Entrada() ? SemSituacao::OutrasOperacoes : SemSituacao::OutrasSaidas;
    int numero = 0;
    Currency pis, cofins;
    for (const Item& item : SomaPor(ItensDe(documento), PorProdutoETributos)) {
        auto& linha = nota.RegistroC170.New();
        PreencheItemDaNota(linha, ++numero, item, indice, escrituracao_.opcoes.verificaSTIPI);
        linha.COD_ITEM = cadastros_.DeclaraItem(item);
        linha.CST_ICMS = SituacaoDoIcms(item.icms.cst);
        linha.CST_IPI =
            ValorDe(Codigos(TVEVaCstIpi{}), ZerosEsquerda(ParaInteiro(SituacaoDoIpi(item)), 2)).value_or(TVEVaCstIpi{});
        const auto [cstPis, aliquotaPis] = Classifica(Contribuicao::Pis, item, padrao);
        DefineCodigo(linha.CST_PIS, cstPis);
        linha.ALIQ_PIS_PERC = aliquotaPis.ToDouble();
        linha.VL_PIS = ValorDaContribuicao(item.pis.base, aliquotaPis);
        const auto [cstCofins, aliquotaCofins] = Classifica(Contribuicao::Cofins, item, padrao);
        DefineCodigo(linha.CST_COFINS, cstCofins);
        linha.ALIQ_COFINS_PERC = aliquotaCofins.ToDouble();
        linha.VL_COFINS = ValorDaContribuicao(item.cofins.base, aliquotaCofins);
        linha.QUANT_BC_PIS = linha.ALIQ_PIS_R = linha.QUANT_BC_COFINS = linha.ALIQ_COFINS_R = 0.0;
        pis += linha.VL_PIS;
        cofins += linha.VL_COFINS;
    }
    // The note's contributions are those of its lines.
    nota.VL_PIS = pis;
    nota.VL_COFINS = cofins;
}

} // namespace velvora::fiscal::contribuicoes
