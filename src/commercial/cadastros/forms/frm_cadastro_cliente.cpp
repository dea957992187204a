#include "commercial/cadastros/forms/frm_cadastro_cliente.h"

#include "base/documentos/teste_rapido.h"
#include "base/erro.h"
#include "base/texto.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/cadastros/forms/frm_busca_end.h"
#include "commercial/cadastros/forms/frm_clientes.h"
#include "commercial/cadastros/forms/frm_contatos_adc.h"
#include "commercial/cadastros/forms/frm_municipio.h"
#include "commercial/cadastros/forms/frm_sel_endereco.h"
#include "commercial/cadastros/pontos_de_venda.h"
#include "commercial/dm_vidu_dad.h"
#include "data/transaction.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

constexpr int digitosDoCep = 8;

} // namespace

struct TFrmCadastroCliente::ColunasDoEndereco {
    const char* cep;
    const char* rua;
    const char* numero;
    const char* complemento;
    const char* bairro;
    const char* cidade;
    const char* uf;

    static const ColunasDoEndereco principal;
    static const ColunasDoEndereco entrega;

    Params Com(const EnderecoPostal& endereco) const
    {
        return {{cep, endereco.cep},
                {rua, endereco.logradouro},
                {bairro, endereco.bairro},
                {cidade, endereco.cidade},
                {uf, endereco.uf}};
    }

    Params DaNota(const ContatoDaNota& nota) const
    {
        Params colunas = Com({nota.xCEP_END, nota.xENDERECO, nota.xBAIRRO_END, nota.xCIDADE_END, nota.xUF_END});
        colunas.insert(colunas.end(), {{numero, nota.xNUM_END}, {complemento, nota.xCOMPLEMENTO}});
        return colunas;
    }
};

const TFrmCadastroCliente::ColunasDoEndereco TFrmCadastroCliente::ColunasDoEndereco::principal{
    "CEP_END", "ENDERECO", "NUM_END", "COMPLEMENTO", "BAIRRO_END", "CIDADE_END", "UF_END"};
const TFrmCadastroCliente::ColunasDoEndereco TFrmCadastroCliente::ColunasDoEndereco::entrega{
    "CEP_END_ENTREGA",    "END_ENTREGA",     "NUM_END_ENTREGA", "COMPL_ENT",
    "BAIRRO_END_ENTREGA", "CID_END_ENTREGA", "UF_END_ENT"};

TFrmCadastroCliente::TFrmCadastroCliente(TDmViduDad& dados, report::Output& saida)
    : TFrmCadPadrao(dados.ctx.prompts, "Cadastro de Clientes", dados.clientes->CdsContatos), dados_(dados),
      saida_(saida),
      ActContatosADC(NovaAcao("Ctrl+F2 - Contatos Adcionais", "resource-group", [this] { AbreContatosAdicionais(); })),
      ActConsultarCep(NovaAcao("Consultar Endereço na Internet", "globe", [this] { ConsultaCepNaInternet(); }))
{
    ActContatosADC.Tecla(Qt::CTRL | Qt::Key_F2);
    ActConsultarCep.Tecla(Qt::CTRL | Qt::Key_K).SemValidar();
    ActPesquisar.AoExecutar([this] { PesquisaContato(); });
    MenuDaJanela({&ActConsultarCep});

    DescreveDadosPessoais(Corpo().Aba("Dados Pessoais"));
    DescreveEntrega(Corpo().Aba("Endereço de Entrega"));
    DescreveOutrosDados(Corpo().Aba("Outros Dados"));
    BotoesConfirmaCancela(ActConfirmar, ActCancelar);
    FocoAoIncluir("NOME");
    Tamanho(820, 0);
}

void TFrmCadastroCliente::DescreveDadosPessoais(ui::Painel& pagina)
{
    pagina.Campo("Código", "ID").SomenteLeitura().Campo("Nome", "NOME").Maiusculas();

    pagina.Linha().Campo("CEP", "CEP_END").AoSair([this] { ProcuraCep(ColunasDoEndereco::principal); });
    pagina.BotaoAoLado("Consultar Endereço na Internet", "globe", [this] { ConsultaCepNaInternet(); });
    pagina.Campo("Endereço", "ENDERECO").Campo("Numero", "NUM_END").Campo("Complemento", "COMPLEMENTO");

    pagina.Linha().Campo("Bairro", "BAIRRO_END").Estica().Campo("Cidade", "CIDADE_END").Estica();
    pagina.Lista("UF", "UF_END", ui::OpcoesDeUf()).Campo("Cod.IBGE", "CODCIDADE").AoSair([this] {
        if (DataWork.IsEditing())
            ConfereCodigoDaCidade(dados_, Campo("CODCIDADE"), Campo("UF_END"), Campo("CIDADE_END"));
    });

    pagina.Linha().Campo("Telefone", "TELEFONE").Campo("Telefax", "TELEFAX").Campo("Celular", "CELULAR");
    pagina.Campo("CNPJ/CPF", "CNPJ_CPF").Estica().AoSair([this] { ConfereDocumento(); });
    pagina.Campo("I. Estadual/RG", "INSC_RG").Estica();

    const ui::Opcoes tipos{
        {"CLIENTE", TipoContato::Cliente}, {"FORNECEDOR", TipoContato::Fornecedor}, {"AMBOS", TipoContato::Ambos}};
    pagina.Linha().Data("Data Cadastro", "DATA_CAD").Radio(" Tipo de Contato ", "TIPO_CONTATO", tipos, 0);
    pagina.Marca("Ativo", "ATIVO", "T", "F");
}

void TFrmCadastroCliente::DescreveEntrega(ui::Painel& pagina)
{
    pagina.Campo("CEP", "CEP_END_ENTREGA").AoSair([this] { ProcuraCep(ColunasDoEndereco::entrega); });
    pagina.Campo("Endereco", "END_ENTREGA").Campo("Numero", "NUM_END_ENTREGA").Campo("Complemento", "COMPL_ENT");
    pagina.Linha().Campo("Bairro", "BAIRRO_END_ENTREGA").Estica().Campo("Cidade", "CID_END_ENTREGA").Estica();
    pagina.Lista("UF", "UF_END_ENT", ui::OpcoesDeUf());
}

void TFrmCadastroCliente::DescreveOutrosDados(ui::Painel& pagina)
{
    pagina.Campo("Local de Trabalho", "LOCAL_TRAB").Campo("End. Trabalho", "END_LOCAL_TRAB");
    pagina.Campo("Telefone Trabalho", "TELEFONE_TRAB");
    pagina.Linha().Campo("Nome do Pai", "FILIACAO_PAI").Campo("Nome da Mãe", "FILIACAO_MAE");
    pagina.Data("Data de Nasc.", "DATA_NASC").Moeda("Limite de Credito", "LIMITE_CRED");
    pagina.Linha().Campo("Contato", "CONTATO").Campo("Email Contato", "EMAIL").Campo("Site Contato", "SITE");
    pagina.Linha().Memo("Observações", "OBSERVACOES");
    pagina.Linha().Botao(ActContatosADC);
}

void TFrmCadastroCliente::FormShow()
{
    dados_.clientes->Dados_Contato(sIDCliente);
    DataWork.Edit();
    if (sIDCliente <= 0 && sTipoDoNovo)
        DataWork.Set("TIPO_CONTATO", sTipoDoNovo);
    if (sCadNFe)
        CopiaDaNota(*sCadNFe);
    Campo("NOME").Foca();
}

void TFrmCadastroCliente::FormClose()
{
    TFrmCadPadrao::FormClose();
    DataWork.Close();
    dados_.clientes->CdsEndereco.Close();
}

Params TFrmCadastroCliente::ColunasDaNota(const ContatoDaNota& nota)
{
    Params colunas{{"NOME", nota.xNOME},
                   {"TELEFONE", nota.xTELEFONE},
                   {"CNPJ_CPF", nota.xCNPJ_CPF},
                   {"INSC_RG", nota.xINSC_RG},
                   {"CODCIDADE", nota.xCODCIDADE}};
    const Params endereco = ColunasDoEndereco::principal.DaNota(nota);
    colunas.insert(colunas.end(), endereco.begin(), endereco.end());
    return colunas;
}

void TFrmCadastroCliente::CopiaDaNota(const ContatoDaNota& nota)
{
    DataWork.Set(ColunasDaNota(nota));
    DataWork.Set(ColunasDoEndereco::entrega.DaNota(nota));
}

void TFrmCadastroCliente::ActConfirmarExecute()
{
    Exige("CNPJ_CPF", "É necessário validar o CNPJ ou CPF do cliente!");
    Exige("CODCIDADE", "É necessário validar o codigo do município do cliente!");

    Transaction transacao(DataWork.Db());
    TFrmCadPadrao::ActConfirmarExecute();
    dados_.pontosDeVenda->GravaPDVNaoSincronizado();
    transacao.Commit();
    sIDCliente = DataWork["ID"].Int();
    Close();
}

void TFrmCadastroCliente::Exige(const QString& coluna, const QString& aviso)
{
    if (!DataWork[coluna].IsBlank())
        return;
    Campo(coluna).Foca();
    throw Recusa(aviso);
}

void TFrmCadastroCliente::ActCancelarExecute()
{
    if (Cancela())
        Close();
}

void TFrmCadastroCliente::ProcuraCep(const ColunasDoEndereco& endereco)
{
    const QString cep = DataWork[endereco.cep].Text();
    if (cep.size() > digitosDoCep)
        throw Recusa("No CEP deve ser informado apenas numeros!!!");
    if (cep.isEmpty() || !DataWork.IsEditing() || !dados_.clientes->Dados_Endereco(cep))
        return;

    ClientDataSet& conhecidos = dados_.clientes->CdsEndereco;
    TFrmSelEndereco selecao(prompts_, conhecidos);
    selecao.ShowModal();
    if (selecao.sOK)
        DataWork.Set(endereco.Com(EnderecoDe(conhecidos.Current())));
}

void TFrmCadastroCliente::ConsultaCepNaInternet()
{
    TFrmBuscaEnd busca(dados_.ctx);
    busca.ShowModal();
    const EnderecoPostal& achado = busca.escolhido;
    if (achado.logradouro.isEmpty())
        return;
    DataWork.Edit();
    DataWork.Set(
        ColunasDoEndereco::principal.Com({SomenteNumeros(achado.cep), achado.logradouro.toUpper(),
                                          achado.bairro.toUpper(), achado.cidade.toUpper(), achado.uf.toUpper()}));
}

void TFrmCadastroCliente::ConfereDocumento()
{
    if (!DataWork.IsEditing() || DataWork["CNPJ_CPF"].IsBlank())
        return;
    if (!CpfOuCnpjValido(DataWork["CNPJ_CPF"].Text()))
        throw Recusa("O Documento informado é inválido. Verifique!!!");
}

void TFrmCadastroCliente::PesquisaContato()
{
    const int exibido = DataWork["ID"].Int();
    const int escolhido = EscolheCliente(dados_, saida_);
    // The list may itself have opened another contact in the dataset.
    if (escolhido > 0 || DataWork["ID"].Int() != exibido)
        dados_.clientes->Dados_Contato(escolhido > 0 ? escolhido : exibido);
    Campo("NOME").Foca();
}

void TFrmCadastroCliente::AbreContatosAdicionais()
{
    if (DataWork.IsEmpty())
        throw Recusa("É necessário inserir contato antes dos adcionais!!!");
    ui::AbreFormModal<TFrmContatosADC>(dados_, DataWork["ID"].Int());
}

} // namespace velvora
