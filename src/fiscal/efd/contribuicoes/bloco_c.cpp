// Block C, which only the detailed criterion fills, and its purchase and sale notes. Each note stands once: listed in
// C100 with its items, or, under C010's consolidated criterion, an NF-e in the consolidation of its products.
#include "fiscal/efd/contribuicoes/sped_pc.h"

#include "base/numeros.h"

namespace velvora::fiscal::contribuicoes {
namespace {

// The code is compared as a number, so leading zeros do not matter: "00" and "0" both give
// sticmsTributadaIntegralmente. A number without a case of its own, such as 90, becomes
// sticmsNenhum and does not stop the file.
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
    estabelecimento.IND_ESCRI = escrituracaoDoBlocoC_;

    escrituracao_.PercorreNotas(compras_, pedidos_, [this](const Documento& nota) {
        if (Listada(nota))
            Nota(nota);
    });

    // Under the document criterion Consolidada is false for whatever note it is given, so the
    // listing above has already taken the booked notes. Otherwise the NF-e it skipped are written
    // here, the purchases if the option asks for them.
    if (!PorDocumento()) {
        ConsolidaSaidas();
        if (escrituracao_.opcoes.notasDeEntrada)
            ConsolidaEntradas();
    }
    // Coupons stand outside the branch because ConsolidaCupons makes its own choice between the
    // period's register and the daily reductions.
    ConsolidaCupons();
}

bool TSPED_PC::Consolidada(const Documento& documento) const
{
    // Listada is defined as the negation of this test within the booked notes, so a change here
    // moves notes between C100 and C180 or C190 without leaving one out or writing it twice.
    return !PorDocumento() && Escriturada(documento) && documento.ModeloDaChave() == u"55";
}

bool TSPED_PC::Listada(const Documento& documento) const
{
    return Escriturada(documento) && !Consolidada(documento);
}

void TSPED_PC::Nota(const Documento& documento)
{
    auto& nota = efd_.Bloco_C.New<TRegistroC100>();
    PreencheNota(nota, documento, escrituracao_.opcoes.verificaSTIPI);
    nota.COD_PART = CodigoDoParticipante(documento);

    const double indice = IndiceDeDespesas(documento, documento.total);
    const SemSituacao padrao = documento.Entrada() ? SemSituacao::OutrasOperacoes : SemSituacao::OutrasSaidas;
    // A listed note is the assessment's: its sales are revenue, its purchases credits.
    const auto lanca = [&](Contribuicao contribuicao, const Item& item, const QString& cst, Currency aliquota) {
        // Besides answering the value for the line, this records it in the assessment that block M
        // reads. It must therefore run once per contribution and line.
        const Currency base = Da(contribuicao, item).base;
        return documento.Entrada() ? Credita(contribuicao, cst, item.cfop, aliquota, base)
                                   : Debita(contribuicao, RegimeDe(contribuicao, Da(contribuicao, item)), cst, aliquota,
                                            item.Liquido(), base);
    };
    int numero = 0;
    Currency pis, cofins;
    // Items alike in product and taxes are merged first, so `numero` counts the lines written and
    // may end below the note's number of items.
    for (const Item& item : SomaPor(ItensDe(documento), PorProdutoETributos)) {
        auto& linha = nota.RegistroC170.New();
        PreencheItemDaNota(linha, ++numero, item, indice, escrituracao_.opcoes.verificaSTIPI);
        linha.COD_ITEM = cadastros_.DeclaraItem(item);
        linha.CST_ICMS = SituacaoDoIcms(item.icms.cst);
        // The code is padded to two digits before the lookup, "1" becoming "01". One that is not
        // in the list leaves the default situation, whereas DefineCodigo below throws on an
        // unknown code.
        linha.CST_IPI =
            ValorDe(Codigos(TVEVaCstIpi{}), ZerosEsquerda(ParaInteiro(SituacaoDoIpi(item)), 2)).value_or(TVEVaCstIpi{});
        const auto [cstPis, aliquotaPis] = Classifica(Contribuicao::Pis, item, padrao);
        DefineCodigo(linha.CST_PIS, cstPis);
        linha.ALIQ_PIS_PERC = aliquotaPis.ToDouble();
        linha.VL_PIS = lanca(Contribuicao::Pis, item, cstPis, aliquotaPis);
        const auto [cstCofins, aliquotaCofins] = Classifica(Contribuicao::Cofins, item, padrao);
        DefineCodigo(linha.CST_COFINS, cstCofins);
        linha.ALIQ_COFINS_PERC = aliquotaCofins.ToDouble();
        linha.VL_COFINS = lanca(Contribuicao::Cofins, item, cstCofins, aliquotaCofins);
        linha.QUANT_BC_PIS = linha.ALIQ_PIS_R = linha.QUANT_BC_COFINS = linha.ALIQ_COFINS_R = 0.0;
        // Summing the values already answered for the lines keeps the header equal to its C170
        // lines; a new calculation on the note's total could differ by a cent of rounding.
        pis += linha.VL_PIS;
        cofins += linha.VL_COFINS;
    }
    // The note's contributions are those of its lines.
    nota.VL_PIS = pis;
    nota.VL_COFINS = cofins;
}

} // namespace velvora::fiscal::contribuicoes
