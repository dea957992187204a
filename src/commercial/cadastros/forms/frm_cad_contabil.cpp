/*
 * Edits the accounting offices and keeps the list of municipalities in step with the state of the
 * current one. ListaCidades rebuilds that list when the window opens, when the UF changes, when
 * the dataset moves to another record and after a cancelled edit. It reads the current row, so the
 * dataset must be loaded first.
 */
#include "commercial/cadastros/forms/frm_cad_contabil.h"

#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_municipio.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadContabil::TFrmCadContabil(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Contabilidade", dados.cadastros->CdsContador), dados_(dados)
{
    ui::Painel& escritorio = Corpo().Grupo("Escritório");
    escritorio.Campo("ID", "ID").SomenteLeitura().Campo("CONTABILIDADE", "CONTABILIDADE");
    escritorio.Campo("CNPJ", "CNPJ").Campo("REGISTRO", "REGISTRO");
    escritorio.Linha().Campo("ENDERECO", "ENDERECO").Campo("END_NUM", "END_NUM").Campo("END_COMPL", "END_COMPL");
    escritorio.Campo("BAIRRO", "BAIRRO");
    escritorio.Linha().Campo("CIDADE", "CIDADE").Lista("UF", "UF", ui::OpcoesDeUf()).AoMudar([this] {
        ListaCidades();
    });
    // Starts without options; ListaCidades supplies them once the state is known.
    escritorio.Campo("CEP", "CEP").Lista("COD_MUNICIPIO", "COD_MUNICIPIO", {}).Estica();

    ui::Painel& contador = Corpo().Grupo("Responsável");
    contador.Campo("CONTADOR", "CONTADOR").Campo("CPF_CONTADOR", "CPF_CONTADOR").Campo("CRC_CONTADOR", "CRC_CONTADOR");
    contador.Linha().Campo("FONE", "FONE").Campo("FAX", "FAX").Campo("EMAIL", "EMAIL").Campo("SITE", "SITE");

    Corpo().Linha().Navegador();
    BotoesVerticais();
    FocoAoIncluir("CONTABILIDADE");
    // The next office may be in another state, and its municipality code would then have no match
    // in the old list.
    AoRolar(DataWork, [this] { ListaCidades(); });
    Tamanho(920, 0);
}

void TFrmCadContabil::FormShow()
{
    dados_.cadastros->Dados_Contador();
    ListaCidades();
}

void TFrmCadContabil::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadContabil::ActCancelarExecute()
{
    // Cancelling can bring back the former UF, so the list is rebuilt, but only when Cancela
    // reports that the edit was really dropped.
    if (Cancela())
        ListaCidades();
}

void TFrmCadContabil::ListaCidades()
{
    const Value uf = DataWork["UF"].IsBlank() ? dados_.ctx.config.empresa["UF"] : DataWork["UF"];
    dados_.clientes->Dados_CodCidade(uf.Text(), false);

    ui::Opcoes cidades;
    // The user sees the municipality's name, while the column stores the code that
    // CodigoDoMunicipio gives.
    for (const Row& cidade : dados_.clientes->CdsCodCidade.Rows())
        cidades.push_back({cidade["MUNICIPIO"].Text(), CodigoDoMunicipio(cidade)});
    // Sorted by name whatever order the dataset delivers, and before the options are moved into
    // the control.
    std::ranges::sort(cidades, {}, &ui::Opcao::legenda);
    Campo("COD_MUNICIPIO").DefineOpcoes(std::move(cidades));
}

} // namespace velvora
