/*
 * Edits bank accounts in two tabs, one with the fields of the current row and one with a grid of
 * the loaded rows. Both use the DataWork dataset, so moving in the grid also changes what the
 * fields show. The rows are loaded when the window is shown and again by each search, and the
 * dataset is closed with the window. Confirming checks the input first, then saves the bank and
 * updates the points of sale in one transaction.
 */
#include "commercial/financeiro/forms/frm_cad_bancos.h"

#include "boleto/banco.h"
#include "commercial/cadastros/cadastros.h"
#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadBancos::TFrmCadBancos(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Bancos", dados.cadastros->CdsBancos), dados_(dados)
{
    DescreveDados(Corpo().Aba("Dados Principais"));
    ui::Painel& lista = Corpo().Aba("Selecionar Banco");
    // Choosing a row needs only a change of focus, since the grid has already made it the current
    // row of the shared dataset.
    lista
        .Grade(DataWork, {{"Nº do Banco", "NUMERO_BANCO"},
                          {"Nome do Banco", "NOME_BANCO"},
                          {"Agencia", "NOME_AGENCIA"},
                          {"Nº Agencia", "NUMERO_AGENCIA"},
                          {"Nº da Conta", "NUMERO_CONTA"},
                          {"Dig.Conta", "DIGITO_CONTA"}})
        .AoEscolher([this] { Campo("NUMERO_BANCO").Foca(); });

    // Refused during an edit, because the reload would replace the rows under it. The captured
    // reference is to the panel itself, which must live as long as this action.
    ActPesquisar.AoExecutar([this, &lista] {
        RecusaSeEditando();
        dados_.cadastros->Dados_Banco();
        lista.Seleciona();
    });
    FocoAoIncluir("NUMERO_BANCO");
    BotoesHorizontais();
}

void TFrmCadBancos::DescreveDados(ui::Painel& pagina)
{
    ui::Painel& banco = pagina.Grupo("Banco");
    banco.Campo("ID", "ID").SomenteLeitura().Campo("Nº do banco", "NUMERO_BANCO").Campo("Dig.", "DIGITO_NUMERO_BANCO");
    banco.Campo("Nome do banco", "NOME_BANCO");

    ui::Painel& conta = pagina.Grupo("Agência e conta");
    conta.Campo("Nome da agência", "NOME_AGENCIA").Campo("Cidade agência", "CIADE_AGENCIA");
    conta.Lista("UF Ag.", "UF_AGENCIA", ui::OpcoesDeUf());
    conta.Linha()
        .Campo("Nº da agência", "NUMERO_AGENCIA")
        .Campo("Dig.", "DIGITO_AGENCIA")
        .Dica("O dígito da agência; no Sicredi, os dois dígitos do posto");
    conta.Campo("Nº da conta", "NUMERO_CONTA").Largura(20).Campo("Dig.", "DIGITO_CONTA");

    ui::Painel& cobranca = pagina.Grupo("Cobrança");
    cobranca.Campo("Cedente", "CEDENTE").Dica("O nome do cedente nos boletos");
    cobranca.Campo("Cód. Cedente", "COD_CEDENTE").Dica("O código do cedente no banco; no Banco do Brasil, o convênio");
    cobranca.Campo("Modalidade", "MODALIDADE")
        .Dica("A variação da carteira (no Banco do Brasil, como \"019\") ou o código de modalidade que o banco deu "
              "ao cedente; vazio onde o banco não o pede");
    cobranca.Campo("Convênio", "CONVENIO")
        .Dica("O convênio do cedente, onde o banco o pede à parte do código do cedente");
    cobranca.Campo("Cód. Transmissão", "COD_TRANSMISSAO")
        .Dica("O código de transmissão das remessas, onde o banco o dá ao cedente");
    cobranca.Linha().Campo("Nosso número", "NOSSO_NUMERO").Dica("O último número já usado neste banco");
    // The stored value is the position in this list of names, so a change in its order would give
    // saved accounts another bank. The check made on confirming uses the size of the same list.
    cobranca.Lista("Tipo de cobrança", "TIPO_COBRANCA", ui::PorIndice(boleto::NomesDosTiposDeCobranca()))
        .Dica("O banco cujos boletos e arquivos se usam");
    cobranca.Lista("Layout Remessa", "LAYOUT_REMESSA", ui::PorTexto({"c240", "c400"}))
        .Dica("O leiaute dos arquivos de remessa: CNAB 240 (c240) ou CNAB 400 (c400)");
}

void TFrmCadBancos::FormShow()
{
    dados_.cadastros->Dados_Banco();
}

void TFrmCadBancos::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadBancos::ActConfirmarExecute()
{
    // Valid types run from 0 to the number of names minus one: with five names, 4 passes and 5 is
    // refused. Null is tested first, so an unset type is never compared as a number.
    const Value tipo = DataWork["TIPO_COBRANCA"];
    if (tipo.IsNull() || tipo.Int() < 0 || tipo.Int() >= boleto::NomesDosTiposDeCobranca().size())
        throw Recusa("É necessário selecionar o tipo de cobrança!");
    // Zero passes, which suits an account with no number used yet, since the field holds the last
    // one used.
    if (DataWork["NOSSO_NUMERO"].Int() < 0)
        throw Recusa("O nosso número não pode ser negativo!");

    // The bank and the points of sale are written together: if either step throws, Commit() is not
    // reached and neither change is committed alone.
    Transaction transacao(DataWork.Db());
    TFrmCadPadrao::ActConfirmarExecute();
    dados_.pontosDeVenda->GravaPDVNaoSincronizado();
    transacao.Commit();
}

} // namespace velvora
