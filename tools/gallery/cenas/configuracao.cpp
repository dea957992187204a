/*
 * Photographs the settings window with its fields filled in and the about window with its support
 * data. The scenes first write sample rows through the studio's connection, and the settings scene
 * also writes an ini file into the studio's folder. Only then do they open the window from the
 * menu and take the photo, so that it can show those data. Both scenes share the step that inserts
 * the technical data.
 */
#include "gallery/galeria.h"
#include "sample_db/exemplos.h"

namespace velvora::galeria {
namespace {

// Finds a row's id by its description, so that settings can refer to sample rows without fixed
// numbers. For "grupo" and "MERCEARIA" it asks for the lowest id in grupo with that description.
// Since min() gives one row even when nothing matches, a description that is not there yields null
// rather than an empty result. The table name is joined into the SQL because a parameter can stand
// only for a value; the callers here pass literals.
Value Id(Estudio& estudio, const QString& tabela, const QString& descricao)
{
    return estudio.Db().Scalar("select min(id) from " + tabela + " where descricao = :d", {{"d", descricao}});
}

void InsereDadosTecnicos(Estudio& estudio)
{
    // Adds a new row at each call, so a scene should call it once; PreencheConfiguracao already
    // does so for the settings scene.
    estudio.Db().Insert(
        "dados_tecnicos",
        amostra::DadosTecnicos(
            {{"CIDADE", "SÃO PAULO"}, {"UF", "SP"}, {"CEP", "05422000"}, {"EMAIL", "suporte@sistemas.example"}}));
}

/// A shop whose settings have all been filled in, as after its first weeks.
void PreencheConfiguracao(Estudio& estudio)
{
    Connection& db = estudio.Db();
    // The default seller and customer are the lowest ids of their kinds, read before the update
    // that stores them. If the table has no such row, min() gives null and the setting stays
    // without a default.
    const Value vendedor = db.Scalar("select min(id) from funcionario where tipo = 0");
    const Value cliente = db.Scalar("select min(id) from contato where tipo_contato = 'C'");
    // This changes the settings row of company 1 and does not create it, so that row must already
    // be in the database. The ids come from lookups by description, which have to match the sample
    // rows letter for letter, accents included.
    db.Update("config", {{"ID_EMPRESA", 1}},
              {{"TIPO_EMPRESA", 0},
               {"TIPO_BUSCA_CLIENTE", 0},
               {"EXIBIR", 0},
               {"MODELO_PEDIDO", 1},
               {"TIPODOC_PADRAO", 0},
               {"CLIENTE_PADRAO", cliente},
               {"VENDEDOR_PADRAO", vendedor},
               {"CLASSIFICA_PADRAO", Id(estudio, "classificacao", "VENDA")},
               {"CLASSIFICA_NFCE", Id(estudio, "classificacao", "VENDA")},
               {"ID_CLASS_COMPRA", Id(estudio, "classificacao", "COMPRA")},
               {"FORMAPAG_PADRAO", Id(estudio, "forma_pagto", "À VISTA")},
               {"ID_FP_COMPRA", Id(estudio, "forma_pagto", "30/60/90 DIAS")},
               {"GRUPO_PADRAO", Id(estudio, "grupo", "MERCEARIA")},
               {"PED_EDITAR_CLI", "S"},
               {"CONF_LANC_CAIXA", "S"},
               {"EXIBE_IMPOSTO", "S"},
               {"ALIQ_ISS", 2},
               {"TIPO_CALC_PERC", 0},
               {"TIPO_COMISSAO", 0},
               {"MARGEM_LUCRO", 35},
               {"DIAS_AGENDA", 7},
               {"COMISSAO_INTEGRAL_SAB", "S"},
               {"COMISSAO_INTEGRAL_DOM", "S"},
               {"NFE_FORMA_EMISS", 1},
               {"NFE_VERSAODF", 2},
               {"NFE_SALVAR_ARQ", "S"},
               {"NFE_SERIE_CERTF", "5A3F0C91B27E4D68"},
               {"NFE_IDTOKEN", "000001"},
               {"NFE_TOKEN", "A1B2C3D4E5F6A7B8C9D0E1F2A3B4C5D6"},
               {"NFE_WS_UF", "SP"},
               {"NFE_WS_UF_AUX", "SP"},
               {"NFE_WS_AMBIENTE", 1},
               {"NFE_EMAIL_HOST", "smtp.lojamodelo.example"},
               {"NFE_EMAIL_PORTA", "587"},
               {"NFE_EMAIL_USUARIO", "nfe@lojamodelo.example"},
               {"NFE_EMAIL_SENHA", "segredo"},
               {"ZQIP_SRV", "127.0.0.1"},
               {"ZQPORTA", "3050"},
               {"ZQVERSAO_FB", "3.0"},
               {"ZQUSUARIO", "SYSDBA"},
               {"NOME_DLL_SAT", "libsat.so"},
               {"PATH_ARQ_LOG_SAT", "SAT/sat.log"},
               {"COD_ATV_SAT", "12345678"},
               {"COD_UF_SAT", "35"},
               {"SAT_VERSAO", "0.07"},
               {"SAT_PAG_CODIGO", 1252},
               {"AMBIENTE_SAT", 1},
               {"SAT_MODELO", 0},
               {"SALVAR_CFES", "S"},
               {"SAT_SEPARAR_MES", "S"},
               {"SAT_TIPO_REDE", 0},
               {"SAT_PROTOCOLO_REDE", 0},
               {"SAT_REDE_PROXY", 0},
               {"SAT_WIFI_SEG", 0},
               {"SAT_IMPRESSORA", 1},
               {"SAT_POS_MODELO", 1},
               {"SAT_POS_PAGCODIGO", 2},
               {"SAT_POS_PORTA", "/dev/ttyUSB0"},
               {"SAT_POS_COLUNAS", 48},
               {"SAT_POS_LINHAS", 0},
               {"SAT_POS_ESPACO", 4},
               {"SAT_QRCODE", "S"},
               {"DIAS_PROTESTO", 5},
               {"ESPECIE", "DM"},
               {"MOEDA", "9"},
               {"ACEITE", "NAO"},
               {"CARTEIRA", "17"},
               {"CONT_REMESSA", 12},
               {"LOCAL_PAGTO", "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"},
               {"MENSAGEM", "Após o vencimento, multa de 2% e juros de 1% ao mês."},
               {"INSTRUCAO_1", "Não receber após 30 dias do vencimento."}});
    // The subclass written here is the same code that the company receives in CNAE below, so the
    // two must change together.
    db.Insert("cnae", {{"SECAO", "G"},
                       {"DIVISAO", "47"},
                       {"GRUPO", "47.1"},
                       {"CLASSE", "47.11-3"},
                       {"SUBCLASSE", "4711-3/02"},
                       {"DENOMINACAO", "Comércio varejista de mercadorias em geral, com predominância de produtos "
                                       "alimentícios - supermercados"}});
    // Company 1 must also exist beforehand. Its accountant is the lowest id in contador, or null
    // when that table is empty.
    db.Update("empresa", {{"ID", 1}},
              amostra::Responsavel({{"INSC_MUNIC", "12345678"},
                                    {"CONTATO", "MÁRCIA DE ASSUNÇÃO"},
                                    {"EMAIL", "contato@lojamodelo.example"},
                                    {"SITE", "www.lojamodelo.example"},
                                    {"CRT_ISSQN", 6},
                                    {"CNAE", "4711-3/02"},
                                    {"IDCONTADOR", db.Scalar("select min(id) from contador")},
                                    {"EMAIL_RESP", "marcia@lojamodelo.example"}}));
    InsereDadosTecnicos(estudio);
    // The adjacent literals are joined into a single text, so each piece has to end with its own
    // line break; without it the next key would run into the value before it.
    estudio.pasta.Gravar("Config_NFSe.ini", "[Emitente]\r\nCNPJ=11222333000181\r\nIM=12345678\r\n"
                                            "RazaoSocial=COMÉRCIO MODELO LTDA\r\nFantasia=LOJA MODELO\r\n"
                                            "Fone=1133334444\r\nCEP=01001000\r\nLogradouro=RUA DAS FLORES\r\n"
                                            "Numero=100\r\nBairro=CENTRO\r\nCodCidade=3550308\r\n"
                                            "Cidade=SAO PAULO\r\nUF=SP\r\n"
                                            "[WebService]\r\nAmbiente=1\r\nUserWeb=lojamodelo\r\n"
                                            "[Email]\r\nHost=smtp.lojamodelo.example\r\nPort=587\r\n"
                                            "User=nfse@lojamodelo.example\r\nAssunto=Nota fiscal de serviço\r\n"
                                            "TLS=1\r\nRemetente=nfse@lojamodelo.example\r\n");
}

void Configuracao(Estudio& estudio)
{
    // Filling in comes before the menu, because rows written after the window has loaded would not
    // be sure to appear in the photo.
    PreencheConfiguracao(estudio);
    estudio.operador.Menu("Configuração");
    estudio.Foto();
}

void Sobre(Estudio& estudio)
{
    // This scene needs just the technical data and leaves the settings as the studio's database
    // has them.
    InsereDadosTecnicos(estudio);
    estudio.operador.Menu("SobreoAplicativo1");
    estudio.Foto();
}

// Each constant ties a scene's name to the function that prepares and photographs it.
const Cena configuracao{"configuracao-preenchida", Configuracao};
const Cena sobre{"sobre-com-suporte", Sobre};

} // namespace
} // namespace velvora::galeria
