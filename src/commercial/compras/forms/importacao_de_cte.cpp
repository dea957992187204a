#include "commercial/compras/forms/importacao_de_cte.h"

#include "base/texto.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "commercial/dm_vidu_dad.h"
#include "dfe/schema_dos_recebidos.h"

namespace velvora {
namespace {

constexpr int digitosDoCep = 8;

/// The carrier that issued the CT-e is the one who sells the service, so an unregistered one is proposed from it.
ContatoDaNota Emitente(const cte::TEmit& emitente)
{
    const cte::TEndereco& endereco = emitente.enderEmit;
    return {.xNOME = emitente.xNome,
            .xENDERECO = endereco.xLgr,
            .xNUM_END = endereco.nro,
            .xCOMPLEMENTO = endereco.xCpl,
            .xBAIRRO_END = endereco.xBairro,
            .xCIDADE_END = endereco.xMun,
            .xUF_END = endereco.UF,
            .xCEP_END = endereco.CEP > 0 ? ZerosEsquerda(endereco.CEP, digitosDoCep) : QString(),
            .xCODCIDADE = endereco.cMun > 0 ? QString::number(endereco.cMun) : QString(),
            .xTELEFONE = endereco.fone,
            .xCNPJ_CPF = emitente.CNPJ,
            .xINSC_RG = emitente.IE};
}

} // namespace

void ImportaArquivoDeCTe(TDmViduDad& dados, report::Output& saida)
{
    Prompts& prompts = dados.ctx.prompts;
    const auto caminho = prompts.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Importar arquivo XML CT-e",
                                                 "Arquivos de CT-e (*.xml *.XML);;Todos os arquivos (*)");
    if (!caminho)
        return;
    Compras& compras = *dados.compras;
    for (const cte::TCTe& cte : LerConhecimentosDoTransportadorComSchemas(*caminho, dfe::PastaDeSchemasDoPrograma())) {
        RecusaConhecimentoJaLancado(compras, cte);
        if (compras.CdsCompras.Modified()) {
            prompts.Informar("Existe um registro aberto. Este será salvo para inclusão de um novo");
            GravaDados(compras.CdsCompras);
            compras.Abrir(0);
        }
        compras.RecusaInclusaoEmMesFechado();

        int fornecedor = ContatoDoDocumento(dados.ctx.db, cte.emit.CNPJ);
        if (fornecedor <= 0) {
            TFrmCadastroCliente cadastro(dados, saida);
            cadastro.sCadNFe = Emitente(cte.emit);
            cadastro.ShowModal();
            fornecedor = cadastro.sIDCliente;
        }
        // Every purchase is stored with its supplier.
        if (fornecedor <= 0)
            throw Recusa("Operação Cancelada");
        ImportaConhecimento(compras, cte, fornecedor);
    }
}

} // namespace velvora
