/*
 * Fills a new database with a small, fixed shop, and separately creates the company that owns it.
 * CriaAmostra adds people, products and trading conditions through Insere, which joins each row
 * with the columns its table has in common and hands back the new ids. The rows refer to one
 * another by literal ids, so the order of the tables and of the rows within them is part of the
 * data, and the tables must start empty.
 */
#include "sample_db/amostra.h"

namespace velvora::amostra {
namespace {

// The position of a row decides its id, so new people belong at the end of each list; one put in
// the middle would turn a customer into a supplier for code that relies on the ids.
void CriaPessoas(Connection& db)
{
    Insere(db, "funcionario", {"NOME", "TIPO", "COMISSAO", "PERC_COMISSAO", "SALARIO", "CELULAR", "DATA_ADMISSAO"},
           {
               {"ANA PAULA RIBEIRO", 0, "S", 2.5, 2350, "11987650001", QDate(2019, 4, 1)},
               {"JOÃO CARLOS MENDES", 0, "S", 3, 2480.5, "11987650002", QDate(2021, 8, 16)},
               {"MÁRCIA DE ASSUNÇÃO", 3, "N", 0, 5200, "11987650003", QDate(2015, 2, 2)},
           },
           {{"CIDADE", "SÃO PAULO"}, {"UF", "SP"}});
    Insere(db, "contato", {"NOME", "TIPO_CONTATO", "CNPJ_CPF", "ENDERECO", "NUM_END", "BAIRRO_END", "CEP_END"},
           {
               {"MARIA APARECIDA DA CONCEIÇÃO", "C", "52998224725", "RUA AUGUSTA", "1500", "CONSOLAÇÃO", "01304001"},
               {"JOSÉ ANTÔNIO PEREIRA", "C", "11144477735", "AVENIDA IPIRANGA", "200", "REPÚBLICA", "01046010"},
               {"PADARIA PÃO DE OURO LTDA", "C", "11444777000161", "RUA DA MOOCA", "87", "MOOCA", "03104000"},
               {"DISTRIBUIDORA BOA SAFRA S.A.", "F", "12345678000195", "RUA DO GASÔMETRO", "950", "BRÁS", "03004000"},
           },
           {{"CIDADE_END", "SÃO PAULO"},
            {"UF_END", "SP"},
            {"CODCIDADE", "3550308"},
            {"TELEFONE", "1130304040"},
            {"LIMITE_CRED", 5000},
            {"DATA_CAD", QDate(2024, 1, 10)}});
}

void CriaProdutos(Connection& db)
{
    // The groups go in first because the products below name them by id, 1 for MERCEARIA and 2 for
    // LIMPEZA.
    Insere(db, "grupo", {"DESCRICAO"}, {{"MERCEARIA"}, {"LIMPEZA"}});
    Insere(db, "produtos",
           {"DESCRICAO", "GRUPO", "UNIDADE", "EAN13", "CODIGO_NCM", "PRECO_COMPRA", "PRECO_VENDA", "ESTOQUE"},
           {
               {"ARROZ AGULHINHA TIPO 1 5KG", 1, "PC", "7890000000017", "10063021", 18.4, 25.9, 120},
               {"FEIJÃO CARIOCA 1KG", 1, "PC", "7890000000024", "07133399", 5.7, 8.49, 200},
               {"CAFÉ TORRADO E MOÍDO 500G", 1, "PC", "7890000000031", "09012100", 11.2, 16.9, 85},
               {"AÇÚCAR REFINADO 1KG", 1, "PC", "7890000000048", "17019900", 3.3, 4.79, 150},
               {"DETERGENTE NEUTRO 500ML", 2, "UN", "7890000000055", "34025000", 1.55, 2.59, 300},
               {"LAVADORA DE ALTA PRESSÃO 1800W", 2, "UN", "7890000000062", "84243010", 780, 1249.9, 4},
           },
           {{"TRIBUTACAO", 2},
            {"ALIQUOTA_ICMS", 18},
            {"CST_INTERNO", "000"},
            {"CSOSN_INTERNO", "102"},
            {"CFOP_INTERNO", "5102"},
            {"CST_PIS", "01"},
            {"CST_COFINS", "01"},
            {"IPPT", "T"},
            {"IAT", "A"}});
    // The stock rows are read back from the products, so both tables start with the same quantity;
    // the pressure washer, for instance, gets 4 in each. The company is fixed at 1, so the shop
    // suits only a database whose company has that id.
    for (const Row& produto : db.Select("select id, estoque from produtos order by id"))
        db.Insert("estoque", {{"IDEMPRESA", 1}, {"IDPRODUTO", produto["ID"]}, {"QUANTIDADE", produto["ESTOQUE"]}});
}

void CriaCondicoes(Connection& db)
{
    // The quote differs from the sale in its type and in its two "N" flags, for stock and for
    // movement. A row added here has to state both.
    Insere(db, "classificacao", {"DESCRICAO", "TIPO", "TIPO_MOVIMENTO", "BAIXAR_ESTOQUE", "GERAR_MOVIMENTO", "CFOP"},
           {
               {"VENDA", 0, 1, "S", "S", "5102"},
               {"ORÇAMENTO", 1, 1, "N", "N", "5102"},
               {"COMPRA", 0, 0, "S", "S", "1102"},
           },
           {{"MODELO", "55"}, {"SERIE", "1"}, {"DEVOLUCAO", "N"}, {"EXIBE_LISTA", "S"}});
    // QUANT_PAGTOS must agree with the number of terms in FORMA_PAGTO: 30/60/90 has three.
    Insere(db, "forma_pagto",
           {"DESCRICAO", "TIPO_PAGTO", "TIPO_DOCUMENTO", "GERAR_CONTA", "FORMA_PAGTO", "QUANT_PAGTOS"},
           {
               {"À VISTA", 0, 0, "N", "0", 1},
               {"30/60/90 DIAS", 1, 5, "S", "30/60/90", 3},
           },
           {{"MOVIMENO_CAIXA", "S"}});
}

} // namespace

// Values are matched to columns by position. A row shorter than `colunas` throws out of at(), with
// the rows before it already inserted, while surplus values are silently ignored. The ids come
// back in row order, which callers use to tell the new rows apart.
std::vector<int> Insere(Connection& db, const QString& tabela, const QStringList& colunas,
                        const std::vector<std::vector<Value>>& linhas, const Params& comuns)
{
    std::vector<int> ids;
    for (const std::vector<Value>& linha : linhas) {
        // Each row starts from a fresh copy of the common columns, so a column must not be named
        // both there and in `colunas`, or it would be passed twice.
        Params valores = comuns;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            valores.push_back({colunas[i], linha.at(i)});
        ids.push_back(db.Insert(tabela, valores));
    }
    return ids;
}

// Kept apart from CriaAmostra, which does not call it and takes the company for granted. The
// configuration row carries the new id, so the company has to be inserted first.
int CriaEmpresa(Connection& db)
{
    const int id = db.Insert("empresa", {{"RAZAO_SOCIAL", "MERCEARIA BOA VISTA LTDA"},
                                         {"FANTASIA", "MERCEARIA BOA VISTA"},
                                         {"CNPJ_CPF", "11222333000181"},
                                         {"INSCRICAO_RG", "110042490114"},
                                         {"ENDERECO", "RUA DAS FLORES"},
                                         {"NUMERO", "100"},
                                         {"BAIRRO", "CENTRO"},
                                         {"CIDADE", "SÃO PAULO"},
                                         {"UF", "SP"},
                                         {"CEP", "01001000"},
                                         {"COD_MUNICIPIO", "3550308"},
                                         {"TELEFONE", "1133334444"}});
    // Every setting that a box or a group of the configuration shows is stored, so that none is read by a
    // rule other than as it is shown.
    Params configuracao{{"ID_EMPRESA", id},        {"TIPO_CALC_PERC", 1},          {"DIAS_AGENDA", 7},
                        {"ESTOQUE_NEGATICO", "S"}, {"PERMITIRVALORNEGATIVO", "S"}, {"PED_EDITAR_CLI", "S"},
                        {"ATUALIZAR_PRECO", "S"}};
    // Groups are stored as 0 and the marks further down as "N", all gathered into one list so that
    // the table gets a single row. A setting already given a value above must not be repeated in
    // either list.
    for (const char* grupo :
         {"TIPO_EMPRESA", "TIPODOC_PADRAO", "TIPO_BUSCA_CLIENTE", "EXIBIR", "MODELO_PEDIDO", "TIPO_COMISSAO",
          "TELAVENDAPADRAO", "NFE_FORMA_EMISS", "NFE_WS_AMBIENTE", "NFE_VERSAODF", "AMBIENTE_SAT", "SAT_MODELO",
          "SAT_TIPO_REDE", "SAT_PROTOCOLO_REDE", "SAT_REDE_PROXY", "SAT_IMPRESSORA"})
        configuracao.push_back({grupo, 0});
    for (const char* marca :
         {"ABRE_POSTO_AUTO",   "CADASTRAR_CHEQUES", "NUMPED_SEQ",     "CONF_LANC_CAIXA",   "CONTROLAR_ESTCOMP",
          "EXIBE_IMPOSTO",     "IMPOSTO_MENSAGEM",  "GRADE_PRODUTOS", "CLONAR_PRODUTO",    "GRADE_MULTIPLA",
          "VERIFICA_GTIN",     "GERAR_GTIN",        "NFE_SALVAR_ARQ", "NFE_WS_VISUALIZAR", "NFE_DANFE_PREVIEW",
          "NFE_USAR_AUX_NFCE", "GERENCIAL_NFCE",    "PREVIEW_NFE",    "EXIBIR_MSG_WS",     "SALVAR_CFES",
          "SALVAR_CEF_CANC",   "SALVAR_ENVIO_SAT",  "SAT_UTF8",       "SAT_FORMAT_XML",    "SAT_SEPARAR_CNPJ",
          "SAT_SEPARAR_MES",   "SAT_IMP_PREVIEW",   "SAT_QRCODE",     "SAT_IMPUMALINHA",   "SAT_EXT_RESUMIDO"})
        configuracao.push_back({marca, "N"});
    db.Insert("config", configuracao);
    return id;
}

// Not meant to run twice on one database: a second run would add the people again, and its
// products would still point to groups 1 and 2.
void CriaAmostra(Connection& db)
{
    CriaPessoas(db);
    CriaProdutos(db);
    CriaCondicoes(db);
}

} // namespace velvora::amostra
