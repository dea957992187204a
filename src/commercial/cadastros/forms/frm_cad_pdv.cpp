/*
 * Edits the cash desks, their printer data and the company each is linked to. FormShow loads the
 * desks and then fills the company list with a query on a dataset that belongs to this window.
 * FormClose closes the desks after the base class's own closing.
 */
#include "commercial/cadastros/forms/frm_cad_pdv.h"

#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadPDV::TFrmCadPDV(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Ponto de Vendas", dados.pontosDeVenda->CdsPDV), dados_(dados),
      empresas_(dados.ctx.db)
{
    ui::Painel& caixa = Corpo().Grupo("Caixa");
    caixa.Campo("Nº Caixa", "CAIXA").Campo("Descrição", "DESCRICAO").Marca("Ativo", "ATIVO", "T", "F");
    // IDEMPRESA stores the company's ID; RAZAO_SOCIAL is only what the list shows.
    caixa.Linha().Lista("Empresa vinculada", "IDEMPRESA", empresas_, "ID", {"RAZAO_SOCIAL"});

    ui::Painel& ecf = Corpo().Grupo("Impressora fiscal");
    ecf.Campo("Nº Serial da ECF", "SERIAL_ECF").Campo("Letra Add", "LETRA_ADD").Campo("Modelo do ECF", "MODELO_ECF");
    ecf.Linha().Campo("Tipo do ECF", "TIPO_ECF").Campo("Marca do ECF", "MARCA_ECF").Campo("Versão do SB", "VERSAO_ECF");
    ecf.Data("Data SB", "DATA_SB").Hora("Hora SB", "HORA_SB");

    Corpo().Linha().Navegador();
    BotoesVerticais();
    FocoAoIncluir("CAIXA");
    Tamanho(760, 0);
}

void TFrmCadPDV::FormShow()
{
    dados_.pontosDeVenda->Dados_PDV();
    // Runs on each showing, so companies registered since the last one appear, in order of name.
    empresas_.Open("select id, razao_social from empresa order by razao_social");
    Campo("CAIXA").Foca();
}

void TFrmCadPDV::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

} // namespace velvora
