#include "commercial/cadastros/forms/frm_clientes.h"

#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_cadastro_cliente.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/relatorios/print/cabecalho.h"
#include "report/output.h"

namespace velvora {

namespace {

constexpr char contatos[] = "select id, nome, cnpj_cpf, cidade_end, uf_end, telefone, ativo, tipo_contato from contato";
// The name's size, less the wildcard.
constexpr int maiorTextoDePesquisa = 49;

} // namespace

TFrmClientes::TFrmClientes(TDmViduDad& dados, report::Output& saida)
    : TFrmConsCadastro(dados, saida, "Consulta de Clientes", typeid(TFrmCadastroCliente))
{
    AjustaCaixaDePesquisa(maiorTextoDePesquisa, false);
    GridDados.DefineColunas({{"Código", "ID"},
                             {"Nome", "NOME"},
                             {"CNPJ/CPF", "CNPJ_CPF"},
                             {"Cidade", "CIDADE_END"},
                             {"UF", "UF_END"},
                             {"Telefone", "TELEFONE"},
                             ui::Coluna("Ativo", "ATIVO").Marca("T", "F"),
                             {"Tipo", "TIPO_CONTATO"}});
}

void TFrmClientes::FormShow()
{
    sCodCli = 0;
    TFrmConsCadastro::FormShow();
}

Sql TFrmClientes::PorCodigo(int codigo) const
{
    return Sql(contatos).Add("where id = :id", {{"id", codigo}});
}

Sql TFrmClientes::PorDescricao(const QString& texto) const
{
    return Sql(contatos).Add("where coalesce(nome, '') like :inicio order by nome collate unicode",
                             {{"inicio", texto + '%'}});
}

void TFrmClientes::Devolve(const Row& escolhida)
{
    sCodCli = escolhida["ID"].Int();
}

void TFrmClientes::AbreCadastro(int codigo)
{
    TFrmCadastroCliente cadastro(dados_, saida_);
    cadastro.sIDCliente = codigo;
    cadastro.ShowModal();
}

void TFrmClientes::ActExcluirExecute()
{
    if (CdsConsulta.IsEmpty())
        return;
    dados_.clientes->Dados_Contato(CodigoAtual());
    ExcluiDe(dados_.clientes->CdsContatos, "Confirma a exclusão do cliente selecionado?");
}

void TFrmClientes::ActImprimirExecute()
{
    using report::Column;
    report::Listing listagem(Cabecalho(dados_.ctx, "Relatorio de Clientes"));
    report::Table& tabela = listagem.AddTable({Column::Integer("Código"), Column::Text("Nome do Cliente"),
                                               Column::Code("Documento"), Column::Code("Telefone")});
    for (const Row& contato : CdsConsulta.Rows())
        tabela.Row(
            {contato["ID"].Int(), contato["NOME"].Text(), contato["CNPJ_CPF"].Text(), contato["TELEFONE"].Text()});
    saida_.Preview(listagem.Finish());
}

int EscolheCliente(TDmViduDad& dados, report::Output& saida)
{
    TFrmClientes pesquisa(dados, saida);
    pesquisa.sApenasConsulta = true;
    pesquisa.ShowModal();
    return pesquisa.sCodCli;
}

} // namespace velvora
