// The registers that a month of trade needs beyond the small shop's.
#include "commercial/cadastros/dm_clientes.h"
#include "sample_db/amostra.h"
#include "sample_db/exemplos.h"
#include "sample_db/loja.h"
#include "shell/rotinas/estoque.h"
#include "shell/rotinas/precos.h"
#include "shell/usuarios.h"

namespace velvora::amostra {
namespace {

// Keeps the shop's list in step with what was just inserted, so that later steps also reach the
// new rows.
void Acrescenta(std::vector<int>& lista, const std::vector<int>& ids)
{
    lista.insert(lista.end(), ids.begin(), ids.end());
}

// Gives the company its accountant and its trading defaults, then makes sure there is a user to
// act as operator. The list of sellers must not be empty, as its first becomes the default seller.
void CompletaEmpresa(Loja& loja)
{
    Connection& db = loja.ctx.db;
    const int contador = db.Insert("contador", {{"CONTABILIDADE", "EXATA CONTABILIDADE LTDA"},
                                                {"CNPJ", "45723174000110"},
                                                {"CONTADOR", "HELENA DUARTE"},
                                                {"CPF_CONTADOR", "39053344705"},
                                                {"CRC_CONTADOR", "1SP123456"},
                                                {"ENDERECO", "RUA DIREITA"},
                                                {"END_NUM", "32"},
                                                {"BAIRRO", "SÉ"},
                                                {"CIDADE", "SÃO PAULO"},
                                                {"UF", "SP"},
                                                {"CEP", "01002000"},
                                                {"COD_MUNICIPIO", "3550308"},
                                                {"FONE", "1132321010"},
                                                {"EMAIL", "helena@exata.example"}});
    // The accountant is inserted beforehand because the company row refers to it by id.
    db.Update("empresa", {{"ID", loja.ctx.IdEmpresaAtual}}, Responsavel({{"IDCONTADOR", contador}, {"CRT", 2}}));
    db.Update("config", {{"ID_EMPRESA", loja.ctx.IdEmpresaAtual}},
              {{"NUMPED_SEQ", "S"},
               {"ATUALIZAR_PRECO", "N"},
               {"TIPODOC_PADRAO", 0},
               {"VENDEDOR_PADRAO", loja.vendedores.front()},
               {"CLASSIFICA_PADRAO", classificacaoDeVenda},
               {"FORMAPAG_PADRAO", aVista},
               {"ID_CLASS_COMPRA", classificacaoDeCompra},
               {"ID_FP_COMPRA", emTresVezes}});

    Usuarios usuarios(loja.ctx);
    // The default profile and user are added only where none exist, so a database that already has
    // its own keeps them.
    if (!usuarios.Dados_Perfil())
        usuarios.Adiciona_PerfilPadrao();
    if (!usuarios.Dados_Usuarios())
        usuarios.Adciona_UsuarioPadrao();
    // Takes the lowest user id as the operator, which is why it has to wait until a user is sure
    // to exist.
    loja.ctx.paf.gIDOperador = db.Scalar("select min(id) from usuarios").Int();
}

void CompletaContatos(Loja& loja)
{
    // Both newcomers are from outside São Paulo, so that sales and purchases also cross state
    // borders. The customer must stay first and the supplier last, since front() and back() tell
    // them apart below.
    const std::vector<int> novos = Insere(
        loja.ctx.db, "contato",
        {"NOME", "TIPO_CONTATO", "CNPJ_CPF", "ENDERECO", "NUM_END", "CIDADE_END", "UF_END", "CEP_END", "CODCIDADE"},
        {
            {"MERCADINHO DAS GERAIS LTDA", "C", "19131243000197", "RUA DA BAHIA", "410", "BELO HORIZONTE", "MG",
             "30160010", "3106200"},
            {"ATACADO ARAUCÁRIA LTDA", "F", "04252011000110", "RUA XV DE NOVEMBRO", "1200", "CURITIBA", "PR",
             "80060000", "4106902"},
        },
        {{"BAIRRO_END", "CENTRO"}, {"INSC_RG", "ISENTO"}, {"DATA_CAD", loja.Hoje()}});
    loja.clientes.push_back(novos.front());
    loja.fornecedores.push_back(novos.back());

    // Saving a contact completes its delivery address.
    ClientDataSet& contatos = loja.dados.clientes->CdsContatos;
    // Loaded after the inserts, so that the two new contacts can be among those saved. No field is
    // changed between Edit and GravaDados; the saving itself is what counts.
    loja.dados.clientes->Dados_Contato(QString());
    contatos.ForEach([&] {
        contatos.Edit();
        GravaDados(contatos);
    });
}

// Adds products taxed in ways the small shop lacks: substitution with an MVA of 40, a base reduced
// by 61.11, an exempt one, and one with an IPI of 6.5. Then it gives old and new products alike
// their rates for each state the shop trades with.
void CompletaProdutos(Loja& loja)
{
    Connection& db = loja.ctx.db;
    Acrescenta(
        loja.produtos,
        Insere(db, "produtos",
               {"DESCRICAO", "EAN13", "CODIGO_NCM", "PRECO_COMPRA", "PRECO_VENDA", "TRIBUTACAO", "CST_INTERNO",
                "CFOP_INTERNO", "MVA", "REDUCAO_BASE", "ALIQUOTA_IPI"},
               {
                   {"REFRIGERANTE DE GUARANÁ 2L", "7890000000901", "22021000", 4.6, 7.99, 1, "060", "5405", 40, 0, 0},
                   {"ÓLEO DE SOJA 900ML", "7890000000918", "15079011", 4.9, 7.29, 2, "020", "5102", 0, 61.11, 0},
                   {"OVOS BRANCOS, DÚZIA", "7890000000925", "04072100", 7.1, 10.9, 0, "040", "5102", 0, 0, 0},
                   {"VINHO TINTO SECO 750ML", "7890000000932", "22042100", 21, 36.9, 2, "000", "5102", 0, 0, 6.5},
               },
               {{"GRUPO", 1},
                {"UNIDADE", "UN"},
                {"ESTOQUE", 60},
                {"ALIQUOTA_ICMS", 18},
                {"CST_PIS", "01"},
                {"CST_COFINS", "01"},
                {"IPPT", "T"},
                {"IAT", "A"}}));
    // The new products have no stock row for the company yet, so this must follow their insertion.
    GeraEstoqueEmpresa(loja.ctx, todosOsProdutos, loja.ctx.IdEmpresaAtual);

    for (const int id : loja.produtos) {
        db.Update("produtos", {{"ID", id}}, {{"ALIQUOTA_PIS", 1.65}, {"ALIQUOTA_COFINS", 7.6}, {"MARGEM_LUCRO", 30}});
        const Row produto = db.SelectRow("select * from produtos where id = :id", {{"id", id}});
        const QString cst = produto["CST_INTERNO"].Text();
        const double reducao = produto["REDUCAO_BASE"].Float();
        // Within SP the product's own CST and CFOP hold, at 18 per cent.
        InsereAliquotaProduto(loja.ctx, id, {"SP", cst, produto["CFOP_INTERNO"].Text(), 18, reducao, {}});
        // For the states of the two contacts added above the rate is 12 and the CFOP 6102, and a
        // CST of 060 turns into 010. The guaraná thus has 060 with 5405 in SP but 010 with 6102 in
        // MG, while the soya oil keeps 020 and its reduction in all three.
        for (const char* uf : {"MG", "PR"})
            InsereAliquotaProduto(loja.ctx, id, {uf, cst == u"060" ? "010" : cst, "6102", 12, reducao, {}});
    }
}

void CompletaCondicoes(Loja& loja)
{
    Connection& db = loja.ctx.db;
    // Names each classification after its CFOP. The join leaves out any whose code is not in the
    // cfop table, and the DAV added below has none, so it gets no such name.
    for (const Row& linha : db.Select("select c.id, n.cfnome from classificacao c join cfop n on n.cfcod = c.cfop"))
        db.Update("classificacao", {{"ID", linha["ID"]}}, {{"NATOP", linha["CFNOME"]}});
    loja.classificacaoDeDav = db.Insert(
        "classificacao",
        {{"DESCRICAO", "DAV"}, {"TIPO", 3}, {"TIPO_MOVIMENTO", 1}, {"BAIXAR_ESTOQUE", "S"}, {"MODELO", "2D"}});
    // The ids of this and of the DAV are kept in `loja`, because they are not among the fixed ones
    // and the sales and service orders need them.
    loja.emSeteDias = db.Insert("forma_pagto", {{"DESCRICAO", "7 DIAS"},
                                                {"TIPO_PAGTO", 1},
                                                {"TIPO_DOCUMENTO", 5},
                                                {"GERAR_CONTA", "S"},
                                                {"FORMA_PAGTO", "7"},
                                                {"QUANT_PAGTOS", 1}});
}

} // namespace

// Must run before the first document of the month, which draws on the customers, suppliers,
// products and conditions gathered here.
void CompletaCadastros(Loja& loja)
{
    CompletaEmpresa(loja);
    CompletaContatos(loja);
    CompletaProdutos(loja);
    CompletaCondicoes(loja);
}

} // namespace velvora::amostra
