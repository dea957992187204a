/*
 * Turns a chosen NF-e file into purchases, passing its notes one by one to a single Importacao.
 * For each note the open purchase is put away first, then the supplier and the product of each
 * item are matched to registered ones, by search or with the user's help, and finally the note is
 * stored with those ids. A note without a supplier is refused, whereas an item without a product
 * is only reported and the import goes on.
 */
#include "commercial/compras/forms/importacao_de_nfe.h"

#include "base/texto.h"
#include "commercial/cadastros/ficha_do_produto.h"
#include "commercial/cadastros/forms/frm_cad_produtos.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/cadastros/forms/frm_produtos.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/colunas_cortadas.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "commercial/dm_vidu_dad.h"
#include "dfe/schema_dos_recebidos.h"

namespace velvora {
namespace {

constexpr int digitosDoCep = 8;

// Fills the proposal for registering an unknown supplier. The CEP is numeric in the note, so
// 1310100 is padded to "01310100", and 0 gives an empty text.
ContatoDaNota Emitente(const nfe::TEmit& emitente)
{
    const nfe::TEndereco& endereco = emitente.EnderEmit;
    return {.xNOME = emitente.xNome,
            .xENDERECO = endereco.xLgr,
            .xNUM_END = endereco.nro,
            .xCOMPLEMENTO = endereco.xCpl,
            .xBAIRRO_END = endereco.xBairro,
            .xCIDADE_END = endereco.xMun,
            .xUF_END = endereco.UF,
            .xCEP_END = endereco.CEP > 0 ? ZerosEsquerda(endereco.CEP, digitosDoCep) : QString(),
            .xCODCIDADE = QString::number(endereco.cMun),
            .xTELEFONE = endereco.fone,
            .xCNPJ_CPF = emitente.CNPJCPF,
            .xINSC_RG = emitente.IE};
}

// Fills the proposal for registering an unknown product. Unit, price and quantity all come from
// the commercial fields uCom, vUnCom and qCom; replacing just one of them by its taxable
// counterpart would mix two units of measure.
ProdutoDaNota Produto(const nfe::TDet& item)
{
    const nfe::TImposto& imposto = item.Imposto;
    return {.xDESCRICAO = item.Prod.xProd,
            .xREFERENCIA = item.Prod.cProd,
            .xEAN13 = CodigoDeBarrasDoItem(item),
            .xUNIDADE = item.Prod.uCom,
            .xCODIGO_NCM = item.Prod.NCM,
            .xCODIGO_CEST = {},
            .xCST_INTERNO = CstDoItem(item),
            .xALIQUOTA_IPI = imposto.IPI.pIPI.ToDouble(),
            .xALIQUOTA_PIS = imposto.PIS.pPIS.ToDouble(),
            .xALIQUOTA_COFINS = imposto.COFINS.pCOFINS.ToDouble(),
            .xMVA = imposto.ICMS.pMVAST.ToDouble(),
            .xPRECO_COMPRA = item.Prod.vUnCom,
            .xQuantCompra = item.Prod.qCom.ToDouble()};
}

// Holds what the steps share, so that each note runs through the same services. Nothing about a
// note is kept between two calls of Importa.
class Importacao {
public:
    Importacao(TDmViduDad& dados, report::Output& saida) : dados_(dados), saida_(saida) {}

    void Importa(const nfe::TNFe& nota)
    {
        // The question is put only when the key already exists, and it asks about cancelling: yes
        // aborts, while no imports the note again.
        if (compras_.VerificaExisteNFeChave(nota.infNFe.Chave()) &&
            prompts_.PerguntaConfirmacao("Existe uma NFe registrada com a chave selecionada. Cancelar a Importação ?"))
            throw Abortado();
        // The open purchase is put away before the month check and before any registration form,
        // so a refusal further on finds it already saved.
        GuardaCompraAberta();
        compras_.RecusaInclusaoEmMesFechado();

        const int fornecedor = ResolveFornecedor(nota.Emit);
        // Settled before the items, so that nobody answers product questions for a note that
        // cannot be stored.
        if (fornecedor <= 0)
            throw Recusa("Operação Cancelada");
        // One entry for each item in the order of the note, also for those without a product, so
        // that position i always speaks of item i. Skipping an unresolved one would shift all that
        // follow.
        std::vector<int> produtos;
        for (const nfe::TDet& item : nota.Det)
            produtos.push_back(ResolveProduto(item));
        AvisaCortes(ColunasCortadasDaNota(nota, produtos), "a compra");
        ImportaNota(compras_, nota, fornecedor, produtos);
    }

private:
    void AvisaCortes(const QStringList& cortadas, const QString& onde)
    {
        if (!cortadas.isEmpty())
            prompts_.Informar(AvisoDeColunasCortadas(cortadas, onde));
    }

    void GuardaCompraAberta()
    {
        // With no purchase on screen there is nothing to announce or to close.
        if (compras_.CdsCompras.IsEmpty())
            return;
        prompts_.Informar("Existe um registro aberto. Este será salvo para inclusão de um novo");
        // A purchase that was only just begun has nothing to keep, and no supplier to be saved with.
        if (compras_.CdsCompras.Modified())
            GravaDados(compras_.CdsCompras);
        compras_.Abrir(0);
    }

    int ResolveFornecedor(const nfe::TEmit& emitente)
    {
        // A supplier found by its document number is used without showing any form.
        if (const int conhecido = ContatoDoDocumento(dados_.ctx.db, emitente.CNPJCPF))
            return conhecido;
        TFrmCadastroCliente cadastro(dados_, saida_);
        cadastro.sCadNFe = Emitente(emitente);
        AvisaCortes(ColunasCortadas("CONTATO", TFrmCadastroCliente::ColunasDaNota(*cadastro.sCadNFe)),
                    "o cadastro do fornecedor");
        cadastro.ShowModal();
        // An id of 0 or less is not handled here: Importa takes it as a cancelled operation.
        return cadastro.sIDCliente;
    }

    // Tries three sources in turn, each only while no id was found: the database, a manual search,
    // and a new registration. For an unknown item, refusing the search leads to the offer to
    // register it, and so does closing the search without a choice.
    int ResolveProduto(const nfe::TDet& item)
    {
        int produto = ProdutoDoItem(dados_.ctx.db, item);
        // A note has many items, and most carry no bar code: the questions say which one they are about.
        const auto pergunta = [&](const QString& texto) {
            return prompts_.PerguntaConfirmacao(texto + "\n\n" + item.Prod.xProd);
        };
        if (produto <= 0 && pergunta("Produto não localizado no cadastro, deseja localizar manualmente?")) {
            TFrmProdutos consulta(dados_, saida_);
            // Both settings must precede ShowModal; the description from the note serves as the
            // starting text of the search.
            consulta.sApenasConsulta = true;
            consulta.textoInicial = item.Prod.xProd;
            consulta.ShowModal();
            produto = consulta.sIDProd;
        }
        if (produto <= 0 && pergunta("Deseja cadastrar novo produto?")) {
            TFrmCadProdutos cadastro(dados_, saida_);
            cadastro.sCadNFe = Produto(item);
            AvisaCortes(ColunasCortadas("PRODUTOS", ColunasDaNota(*cadastro.sCadNFe)), "o cadastro do produto");
            cadastro.ShowModal();
            produto = cadastro.sIDProduto;
        }
        // Just a notice: the value of 0 or less is still returned, and Importa keeps it in the
        // list.
        if (produto <= 0)
            prompts_.Informar("O produto de codigo " + item.Prod.cEAN + " não foi lançado!");
        return produto;
    }

    // Members are initialised in the order of declaration, and compras_ and prompts_ are taken
    // from dados_, so it has to stay above them.
    TDmViduDad& dados_;
    report::Output& saida_;
    Compras& compras_ = *dados_.compras;
    Prompts& prompts_ = dados_.ctx.prompts;
};

} // namespace

void ImportaArquivoDeNFe(TDmViduDad& dados, report::Output& saida)
{
    const auto caminho = dados.ctx.prompts.EscolherCaminho(Prompts::Escolha::AbrirArquivo, "Importar arquivo XML NF-e",
                                                           "Arquivos de NFe (*.xml *.XML);;Todos os arquivos (*)");
    // No path means that the choice was cancelled, and nothing has been touched by then.
    if (!caminho)
        return;
    Importacao importacao(dados, saida);
    // An exception from one note, such as a refused supplier, leaves the loop, so the notes after
    // it are not tried.
    for (const nfe::TNFe& nota : LerNotasDoFornecedorComSchemas(*caminho, dfe::PastaDeSchemasDoPrograma()))
        importacao.Importa(nota);
}

} // namespace velvora
