/*
 * Turns a chosen CT-e file into purchases, one CT-e at a time. Each one is first checked against
 * the purchases already entered, then any changed open purchase is saved, the month is checked,
 * the carrier is found or registered, and the purchase is stored. An exception at any step ends
 * the loop, and the last purchase stored is opened before the exception goes on to the caller.
 */
#include "commercial/compras/forms/importacao_de_cte.h"

#include "base/texto.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/colunas_cortadas.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "commercial/dm_vidu_dad.h"
#include "dfe/schema_dos_recebidos.h"

#include <QHash>

#include <optional>

namespace velvora {
namespace {

constexpr int digitosDoCep = 8;

/// The carrier that issued the CT-e is the one who sells the service, so an unregistered one is proposed from it.
ContatoDaNota Emitente(const cte::TEmit& emitente)
{
    const cte::TEndereco& endereco = emitente.enderEmit;
    // The CEP arrives as a number and so has lost its leading zeros: 1310100 becomes "01310100". A
    // CEP or city code of 0 means that none was given and is left empty.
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
    // The purchase stored last becomes the current one, also when a later CT-e stops the import.
    int ultima = 0;
    // While nothing has been stored the id is 0, and the purchase on screen is left alone.
    const auto abreUltima = [&] {
        if (ultima > 0)
            compras.Abrir(ultima);
    };
    // Created only when the first CT-e is ready to be stored, after its checks and questions, and
    // then reused for the rest of the file.
    std::optional<GravacaoDeConhecimentos> gravacao;
    QHash<QString, int> transportadores; // by the digits of their CNPJ, for a file of one carrier's CT-e
    try {
        for (const cte::TCTe& cte :
             LerConhecimentosDoTransportadorComSchemas(*caminho, dfe::PastaDeSchemasDoPrograma())) {
            // Comes before the open purchase is saved, so a CT-e refused as a repeat leaves that
            // purchase untouched.
            RecusaConhecimentoJaLancado(compras, cte);
            if (compras.CdsCompras.Modified()) {
                prompts.Informar("Existe um registro aberto. Este será salvo para inclusão de um novo");
                GravaDados(compras.CdsCompras);
                compras.Abrir(0);
            }
            compras.RecusaInclusaoEmMesFechado();

            // The reference points into the hash, where a new CNPJ starts at 0, so an id found
            // below is remembered for the following CT-e. Three from one new carrier thus open the
            // registration once. Nothing may be inserted in the hash while the reference is in
            // use.
            int& fornecedor = transportadores[SomenteNumeros(cte.emit.CNPJ)];
            if (fornecedor <= 0)
                fornecedor = ContatoDoDocumento(dados.ctx.db, cte.emit.CNPJ);
            if (fornecedor <= 0) {
                TFrmCadastroCliente cadastro(dados, saida);
                // The proposal has to be in place before the form is shown, and the warning about
                // cut columns is worked out from it.
                cadastro.sCadNFe = Emitente(cte.emit);
                if (const QStringList cortadas =
                        ColunasCortadas("CONTATO", TFrmCadastroCliente::ColunasDaNota(*cadastro.sCadNFe));
                    !cortadas.isEmpty())
                    prompts.Informar(AvisoDeColunasCortadas(cortadas, "o cadastro do fornecedor"));
                cadastro.ShowModal();
                fornecedor = cadastro.sIDCliente;
            }
            // Every purchase is stored with its supplier.
            if (fornecedor <= 0)
                throw Recusa("Operação Cancelada");
            if (const QStringList cortadas = ColunasCortadasDoConhecimento(cte); !cortadas.isEmpty())
                prompts.Informar(AvisoDeColunasCortadas(cortadas));
            if (!gravacao)
                gravacao.emplace(compras);
            // Assigned only once Importa returns, so a failure leaves the id of the purchase
            // stored before.
            ultima = gravacao->Importa(cte, fornecedor);
        }
    } catch (...) {
        abreUltima();
        throw;
    }
    abreUltima();
}

} // namespace velvora
