// The ICMS credit on fixed assets (CIAP): the assets, accounts and cost centres of block 0, and block G.
#include "fiscal/efd/icms_ipi/sped_efd.h"

namespace velvora::fiscal::icms_ipi {
namespace {

// Both the 0305 of an asset and the 0600 of its centre take the code from here, so that one finds
// the other: centre 7 is "007" in both.
QString CodigoDoCentroDeCusto(const Documento& compra)
{
    return ZerosEsquerda(compra.centroDeCusto, 3);
}

} // namespace

/// The items of the purchases that the walk over the documents kept.
Itens TSPED_EFD::Bens() const
{
    // The pointers lead into the copies that bens_ holds, not to copies of their own. They stay
    // good while bens_ keeps its purchases, for a deque does not move its elements when it grows
    // at the end.
    Itens bens;
    for (const Documento& compra : bens_)
        std::ranges::copy(ItensDe(compra), std::back_inserter(bens));
    return bens;
}

// One 0300 for each item bought, not for each product. Without assets nothing is written, neither
// the chart of accounts nor the cost centres.
void TSPED_EFD::DeclaraBens()
{
    const Itens bens = Bens();
    for (const Item* item : bens) {
        const Produto& produto = *item->produto;
        auto& bem = efd_.Bloco_0.New<TRegistro0300>();
        bem.COD_IND_BEM = produto.codigo;
        bem.IDENT_MERC = produto.bemDeConsumo ? 1 : 0;
        bem.DESCR_ITEM = item->descricao;
        bem.COD_PRNC = QString::number(produto.produtoPrincipal);
        bem.COD_CTA = ZerosEsquerda(item->documento->planoDeContas.Int(), 6);
        bem.NR_PARC = 1;
        bem.Registro0305->COD_CCUS = CodigoDoCentroDeCusto(*item->documento);
        bem.Registro0305->FUNC = produto.finalidade;
        bem.Registro0305->VIDA_UTIL = produto.vidaUtil;
    }
    if (!bens.empty()) {
        DeclaraContas();
        DeclaraCentrosDeCusto();
    }
}

// Takes the whole chart of accounts, not just the accounts that the assets name, and dates each
// one at the period's start.
void TSPED_EFD::DeclaraContas()
{
    for (const Row& linha :
         escrituracao_.db.Select("select codigo, idcontamaster, descricao, tipo_conta from planoconta order by id")) {
        const QString tipo = linha["TIPO_CONTA"].Text();
        auto& conta = efd_.Bloco_0.New<TRegistro0500>();
        conta.DT_ALT = periodo_.inicio;
        conta.COD_NAT_CC = tipo == u"C" ? "01" : tipo == u"D" ? "02" : "09";
        conta.COD_CTA = linha["CODIGO"].Text();
        conta.NOME_CTA = linha["DESCRICAO"].Text();
        // The master's id alone gives kind and level: 0 is "S" at level 01, 1 is "S" at 02, and 2
        // or more is "A" at 03, however deep the account lies. A negative id leaves both fields as
        // they were created.
        if (const int superior = linha["IDCONTAMASTER"].Int(); superior >= 0) {
            conta.IND_CTA = superior > 1 ? "A" : "S";
            conta.NIVEL = ZerosEsquerda(std::min(superior, 2) + 1, 2);
        }
    }
}

void TSPED_EFD::DeclaraCentrosDeCusto()
{
    // Read once for all the purchases; a centre missing from the table gets an empty name.
    QHash<int, QString> nomes;
    for (const Row& linha : escrituracao_.db.Select("select id, descricao from centrocusto"))
        nomes[linha["ID"].Int()] = linha["DESCRICAO"].Text();

    for (const Documento& compra : bens_) {
        auto& centro = efd_.Bloco_0.New<TRegistro0600>();
        centro.DT_ALT = periodo_.inicio;
        centro.COD_CCUS = CodigoDoCentroDeCusto(compra);
        centro.CCUS = nomes.value(compra.centroDeCusto);
    }
}

/// Block 0 is written last, so its assets, accounts and cost centres are declared here.
void TSPED_EFD::DadosBloco_G()
{
    // Relies on PercorreDocumentos having filled bens_ already; run before it, this would find no
    // assets and leave the block out.
    DeclaraBens();
    const Itens bens = Bens();
    if (bens.empty())
        return;
    efd_.Bloco_G.New<TRegistroG001>().IND_MOV = TVEVaIndMov::imComDados;

    auto& ciap = efd_.Bloco_G.New<TRegistroG110>();
    for (const Documento& compra : bens_)
        ciap.SOM_PARC += compra.icms.valor;

    // Pointers serve to tell purchases apart because Guarda made a single copy of each one and
    // pointed its items at it.
    std::map<int, std::vector<const Documento*>> comprasDoProduto;
    for (const Item* item : bens) {
        auto& compras = comprasDoProduto[item->produto->id];
        // Looking at the last purchase is enough, for Bens lists the items purchase by purchase. A
        // product on two lines of purchase A and one of B gets A, B and not A, A, B.
        if (compras.empty() || compras.back() != item->documento)
            compras.push_back(item->documento);
    }
    for (const Item* item : bens) {
        auto& bem = ciap.RegistroG125.New();
        bem.COD_IND_BEM = item->produto->codigo;
        bem.DT_MOV = item->documento->data;
        bem.TIPO_MOV = TVEVaMovimentoBens::mbcIM;
        bem.VL_IMOB_ICMS_OP = bem.VL_PARC_APROP = item->icms.valor;
        bem.VL_IMOB_ICMS_ST = item->st.valor;
        for (const Documento* compra : comprasDoProduto[item->produto->id])
            DocumentoDoBem(bem, *compra);
    }
}

void TSPED_EFD::DocumentoDoBem(TRegistroG125& bem, const Documento& compra)
{
    auto& documento = bem.RegistroG130.New();
    documento.IND_EMIT = TVEVaIndEmit::edTerceiros;
    documento.COD_PART = CodigoDoParticipante(compra);
    // As its C100 names it.
    documento.COD_MOD = compra.ModeloDaChave();
    documento.SERIE = compra.SerieDaChave();
    documento.NUM_DOC = NumeroDaNota(compra);
    documento.CHV_NFE_CTE = compra.chave;
    documento.DT_DOC = compra.data;
    // Lists all the items of the purchase, not only the asset that the G125 is about.
    for (const Item& item : compra.itens) {
        auto& linha = documento.RegistroG140.New();
        // The count already includes the line just created, so the first item is "01"; counting
        // before New would start at "00".
        linha.NUM_ITEM = ZerosEsquerda(documento.RegistroG140.Count(), 2);
        linha.COD_ITEM = cadastros_.DeclaraItem(item);
    }
}

} // namespace velvora::fiscal::icms_ipi
