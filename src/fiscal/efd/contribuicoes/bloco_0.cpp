// Block 0: the company, its accountant and regime, and the establishment with its participants, units and items.
#include "fiscal/efd/contribuicoes/sped_pc.h"

namespace velvora::fiscal::contribuicoes {

// Writes the opening, accountant and regime registers straight into block 0, but only notes in
// cadastros_ the participants and items that the documents name: their registers are made by its
// Escreve, once all is declared. The company's row fills both the opening register and
// estabelecimento_. Block A declares through the same cadastros_, where the earliest declaration
// wins, so the values chosen here hold only if this runs first. The regime, pedidos_ and compras_
// must be set beforehand.
void TSPED_PC::DadosBlocoPC_0()
{
    Identificacao();
    PreencheContador(efd_.Bloco_0.New<TRegistro0100>(), escrituracao_.contador);

    const AjustesSPED& ajustes = escrituracao_.ajustes;
    auto& regime = efd_.Bloco_0.New<TRegistro0110>();
    // RegimeDe and Credita read this same member, so the regime declared here is the one that
    // block M is reckoned under.
    regime.COD_INC_TRIB = incidencia_;
    regime.IND_APRO_CRED = DaLista(ajustes.sAproCred, TVEVaIndAproCred::indMetodoDeRateioProporcional);
    regime.COD_TIPO_CONT = DaLista(ajustes.sContrApur, TVEVaCodTipoCont::codIndTipoAliqEspecificas);
    regime.IND_REG_CUM = criterio_;

    DeclaraCadastros();
}

void TSPED_PC::Identificacao()
{
    const AjustesSPED& ajustes = escrituracao_.ajustes;
    const auto texto = [this](const char* coluna) { return escrituracao_.empresa[coluna].Text().trimmed(); };

    auto& abertura = efd_.Bloco_0.New<TRegistro0000>();
    abertura.COD_VER = DaLista(ajustes.sCOD_VERPC, TVEVaCodVer::vlVersao201);
    abertura.TIPO_ESCRIT = DaLista(ajustes.sCOD_FIN, TVEVaTipoEscrit::tpEscrRetificadora);
    abertura.IND_SIT_ESP = DaLista(ajustes.sSitEspecial, TVEVaIndSitEsp::indNenhum);
    abertura.NUM_REC_ANTERIOR = escrituracao_.opcoes.reciboAnterior;
    abertura.IND_NAT_PJ = TVEVaIndNatPJ::indNatPJSocEmpresariaGeral;
    abertura.IND_ATIV = DaLista(ajustes.sIndicadorPC, TVEVaIndAtiv::indAtivoOutros);

    abertura.NOME = estabelecimento_.NOME = texto("RAZAO_SOCIAL");
    abertura.CNPJ = estabelecimento_.CNPJ = cnpj_;
    abertura.UF = estabelecimento_.UF = texto("UF");
    abertura.COD_MUN = estabelecimento_.COD_MUN = escrituracao_.empresa["COD_MUNICIPIO"].Int();
    abertura.SUFRAMA = estabelecimento_.SUFRAMA = texto("COD_SUFRAMA");
    estabelecimento_.COD_EST = ZerosEsquerda(escrituracao_.opcoes.empresa, 6);
    estabelecimento_.IE = texto("INSCRICAO_RG");
    estabelecimento_.IM = texto("INSC_MUNIC");
}

const QString& TSPED_PC::CodigoDoParticipante(const Documento& documento)
{
    constexpr int tamanhoDoEndereco = 59;
    // No place is given, so a repeated code keeps the data and the address limit of its first
    // declaration.
    return cadastros_.DeclaraParticipante(documento.participante, tamanhoDoEndereco);
}

/// The order matters: an item is described as the first of these sources has it. Only what a register of the file
/// names is declared: the consolidated criteria write no document, and their registers declare what they name.
void TSPED_PC::DeclaraCadastros()
{
    if (!Detalhada())
        return;
    const auto listada = [this](const Documento& documento) { return Listada(documento); };
    // Customers go before suppliers, and 0150 follows that order.
    for (const Documento& pedido : pedidos_) {
        if (Listada(pedido))
            CodigoDoParticipante(pedido);
    }
    for (const Documento& compra : compras_) {
        if (!Listada(compra))
            continue;
        CodigoDoParticipante(compra);
        for (const Item& item : compra.itens)
            cadastros_.DeclaraItem(item);
    }
    // Purchases came first, so a product also bought in the period keeps the bar code of its
    // purchase line; one first met here is written without any.
    for (const Item* item : ItensDe(pedidos_, listada))
        cadastros_.DeclaraItemSemBarras(*item);
    // Products are kept by id, goods and services alike: one already declared as goods stays
    // goods, with its unit and NCM.
    for (const Item* item : ItensDe(pedidos_, &ServicoDeDav))
        cadastros_.DeclaraServico(*item);
    for (const Item* item : ItensDe(pedidos_, &CupomDeMercadoria))
        cadastros_.DeclaraItemSemBarras(*item);
}

} // namespace velvora::fiscal::contribuicoes
