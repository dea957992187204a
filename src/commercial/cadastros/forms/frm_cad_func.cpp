/*
 * Edits the employees on two tabs and lists them on a third, all over one shared dataset. The list
 * is loaded by the search action, not when the window opens. Confirming runs the base class's save
 * and GravaPDVNaoSincronizado inside a single transaction, so a change to an employee and the note
 * made for the points of sale are kept or lost together.
 */
#include "commercial/cadastros/forms/frm_cad_func.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"

namespace velvora {

TFrmCadFunc::TFrmCadFunc(TDmViduDad& dados)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Funcionarios", dados.clientes->CdsFuncionarios), dados_(dados)
{
    DescreveDadosPrincipais(Corpo().Aba("Dados Principais"));
    DescreveOutrosDados(Corpo().Aba("Outras dados"));
    DescreveLista(Corpo().Aba("Selecionar Funcionário"));
    BotoesHorizontais();
    FocoAoIncluir("NOME");
    Tamanho(900, 460);
}

void TFrmCadFunc::DescreveDadosPrincipais(ui::Painel& pagina)
{
    ui::Painel& pessoa = pagina.Grupo("Identificação");
    pessoa.Campo("Código", "ID").SomenteLeitura().Campo("Nome do Funcionario", "NOME").Maiusculas();

    ui::Painel& endereco = pagina.Grupo("Residência");
    endereco.Campo("Endereço", "ENDERECO").Campo("Número", "NUMERO").Campo("Bairro", "BAIRRO");
    endereco.Linha().Campo("Cidade", "CIDADE").Campo("CEP", "CEP").Lista("UF", "UF", ui::OpcoesDeUf());

    pagina.Grupo("Telefones").Campo("Telefone", "TELEFONE").Campo("Telefax", "TELEFAX").Campo("Celular", "CELULAR");
    pagina.GrupoAoLado("Documentos").Campo("CPF", "CNPJ_CPF").Campo("RG", "INSC_RG");
}

void TFrmCadFunc::DescreveOutrosDados(ui::Painel& pagina)
{
    ui::Painel& campos = pagina.Bloco().Estica(80);
    campos.Campo("Nome do Pai", "FILIACAO_PAI").Campo("Nome da Mãe", "FILIACAO_MAE");
    campos.Linha().Data("Data de Nascimeno", "DATA_NASC").Data("Data de Admissão", "DATA_ADMISSAO");
    campos.Data("Data de Demissão", "DATA_DEMISSAO");
    campos.Moeda("Salário", "SALARIO").Numero("Perc. Comissão", "PERC_COMISSAO", 2);
    campos.Linha().Memo("Observações", "OBSERVACOES");
    // ATIVO is stored as "T" or "F", as its arguments say; COMISSAO names no pair and uses the
    // default one of Marca.
    campos.Linha().Campo("Email", "EMAIL").Marca("Ativo", "ATIVO", "T", "F").Marca("Comissionado", "COMISSAO");
    // TIPO stores the position in this list, so "3 - Gerente" is saved as 3. Inserting or
    // reordering captions would change the meaning of the records already stored; a new type
    // belongs at the end.
    pagina.Radio(" Tipo ", "TIPO",
                 ui::PorIndice({"0 - Vendedor", "1 - Caixa", "2 - Operario", "3 - Gerente", "4 - Administrador"}));
}

void TFrmCadFunc::DescreveLista(ui::Painel& pagina)
{
    ui::Grade& lista = pagina.Grade(DataWork, {{"Nome do Funcionário", "NOME"},
                                               {"Telefone", "TELEFONE"},
                                               {"Celular", "CELULAR"},
                                               {"Data Nasc.", "DATA_NASC"},
                                               {"Admissão", "DATA_ADMISSAO"},
                                               {"Demissão", "DATA_DEMISSAO"},
                                               {"Salário", "SALARIO"},
                                               {"Com.", "COMISSAO"},
                                               ui::Coluna("%", "PERC_COMISSAO").Casas(2)});
    lista.AoEscolher([this] { Campo("NOME").Foca(); });
    // The handler runs long after this method has returned. Its capture refers to the grid itself,
    // which belongs to the page, and not to the local name.
    ActPesquisar.AoExecutar([this, &lista] {
        // Loading everybody would replace the rows under an unfinished edit.
        RecusaSeEditando();
        dados_.clientes->Dados_Funcionario();
        lista.Foca();
    });
}

void TFrmCadFunc::FormShow()
{
    // The open but empty dataset gives the controls their columns, so an employee can be included
    // without listing the others first.
    DataWork.OpenEmpty();
}

void TFrmCadFunc::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
}

void TFrmCadFunc::ActConfirmarExecute()
{
    // Begun before the base class saves, so that both writes belong to it. If either throws,
    // Commit is not reached and the employee is not kept without the note for the points of sale.
    Transaction transacao(DataWork.Db());
    TFrmCadPadrao::ActConfirmarExecute();
    dados_.pontosDeVenda->GravaPDVNaoSincronizado();
    transacao.Commit();
}

} // namespace velvora
