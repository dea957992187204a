-- version 1;
create generator TIPOENDERECO_ID;
create generator EMPRESA_ID;
create generator CONTADOR_ID;
create generator AGENDA_ID;
create generator CONTATO_ID;
create generator CONTATO_ADC_ID;
create generator ENDERECO_ID;
create generator FUNCIONARIO_ID;
create generator USUARIOS_PERFIL_ID;
create generator USUARIOS_ID;
create generator USUARIOS_PERMISSOES_ID;
create generator USUARIOS_ITENS_ID;
create generator GRUPO_ID;
create generator SUBGRUPO_ID;
create generator PRODUTO_CORES_ID;
create generator PRODUTO_TAMANHO_ID;
create generator PRODUTOS_ID;
create generator PRODUTO_ALIQUOTA_ID;
create generator PRODUTO_FORNECEDOR_ID;
create generator TABELA_COMISSAO_ID;
create generator ESTOQUE_ID;
create generator MOVIMENTO_EST_ID;
create generator FECHAMENTO_EST_ID;
create generator CLASSIFICACAO_ID;
create generator FORMA_PAGTO_ID;
create generator PEDIDO_ID;
create generator PEDIDO_ITENS_ID;
create generator PEDIDO_FORMAPAG_ID;
create generator PEDIDO_COMPOSICAO_ITEM_ID;
create generator COMPRAS_ID;
create generator COMPRAS_ITENS_ID;
create generator ORD_SERVICO_ID;
create generator OS_HORAS_ID;
create generator CONTAS_ID;
create generator CHEQUES_ID;
create generator CAIXA_ID;
create generator CAIXA_MOV_ID;
create generator BANCOS_ID;
create generator CENTROCUSTO_ID;
create generator PLANOCONTA_ID;
create generator DADOS_TECNICOS_ID;
create generator REGISTRO60M_ID;
create generator REGISTRO60A_ID;
create generator REGISTRO61_ID;
create generator CONTROLEDOCECF_ID;
create generator PAF_REGISTRO_A2_ID;
create generator CONFIG_POSTO_ID;
create generator TANQUES_ABASTEC_ID;
create generator BOMBAS_ABASTEC_ID;
create generator BOMBAS_LACRES_ID;
create generator BICOS_ABASTEC_ID;
create generator PLACAS_ABASTEC_ID;
create generator ABASTECIMENTOS_ID;
create generator MESAS_ABERTAS_ID;
create generator MESAS_ITENS_ID;
create generator NUMPV_ID;
create generator NUMDAV_ID;
create generator NUMERODOC_ID;
create table SCHEMA_VERSION (
  VERSION integer not null,
  constraint PK_SCHEMA_VERSION primary key (VERSION));
create table COD_UF_IBGE (
  CODIGO char(2) default '' not null,
  UF char(2) not null,
  DESCRICAO varchar(20),
  DATA_INICIO date,
  constraint PK_COD_UF_IBGE primary key (UF));
create table COD_MUN_IBGE (
  COD_UF char(2) not null,
  COD_MUNICIPIO char(5) not null,
  UF varchar(20) default '' not null,
  MUNICIPIO varchar(50) default '' not null,
  UF_SIGLA char(2),
  constraint PK_COD_MUN_IBGE primary key (COD_UF, COD_MUNICIPIO));
create index IX_COD_MUN_IBGE_1 on COD_MUN_IBGE (COD_MUNICIPIO);
create index IX_COD_MUN_IBGE_2 on COD_MUN_IBGE (UF_SIGLA);
create table COD_PAIS (
  COD_PAIS varchar(4) not null,
  PAIS varchar(30) default '' not null,
  DDI varchar(3),
  constraint PK_COD_PAIS primary key (COD_PAIS));
create table CNAE (
  SECAO varchar(1) not null,
  DIVISAO varchar(2) not null,
  GRUPO varchar(4) not null,
  CLASSE varchar(7) not null,
  SUBCLASSE varchar(9) not null,
  DENOMINACAO varchar(200) default '' not null,
  constraint PK_CNAE primary key (SECAO, DIVISAO, GRUPO, CLASSE, SUBCLASSE));
create index IX_CNAE_1 on CNAE (SUBCLASSE);
create table CST (
  CODIGO varchar(3) not null,
  DESCRICAO varchar(100),
  constraint PK_CST primary key (CODIGO));
create table CSOSN (
  CODIGO varchar(3) not null,
  DESCRICAO varchar(100),
  constraint PK_CSOSN primary key (CODIGO));
create table CST_PIS_COFINS (
  COD_CST_PIS_COFINS varchar(2) not null,
  DESCRICAO varchar(150) default '' not null,
  constraint PK_CST_PIS_COFINS primary key (COD_CST_PIS_COFINS));
create table CFOP (
  CFCOD varchar(4) not null,
  CFNOME varchar(250),
  CFNOTA blob sub_type text,
  constraint PK_CFOP primary key (CFCOD));
create table NCM (
  CODIGO varchar(10) not null,
  EXCECAO integer default 0 not null,
  TABELA integer,
  ALIQ_NACIONAL double precision,
  ALIQ_IMPORTACAO double precision,
  DESCRICAO varchar(2048),
  ALIQ_ESTADUAL double precision,
  ALIQ_MUNICIPAL double precision,
  constraint PK_NCM primary key (CODIGO, EXCECAO));
create table TAB_CEST (
  CEST varchar(7) not null,
  NCM varchar(8) not null,
  DESCRICAO varchar(200),
  constraint PK_TAB_CEST primary key (CEST, NCM));
create index IX_TAB_CEST_1 on TAB_CEST (NCM);
create table TIPOENDERECO (
  ID integer not null,
  DESCRICAO varchar(20),
  SIGLA varchar(3),
  constraint PK_TIPOENDERECO primary key (ID));
create table BANDEIRAS_TEF (
  CODIGO integer not null,
  DESCRICAO varchar(30),
  constraint PK_BANDEIRAS_TEF primary key (CODIGO));
create table EMPRESA (
  ID integer not null,
  RAZAO_SOCIAL varchar(50),
  ENDERECO varchar(30),
  NUMERO varchar(10),
  COMPLEMENTO varchar(20),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  UF varchar(2),
  CEP varchar(10),
  CNPJ_CPF varchar(20),
  INSCRICAO_RG varchar(20),
  TELEFONE varchar(12),
  TELEFAX varchar(12),
  CONTATO varchar(50),
  EMAIL varchar(200),
  SITE varchar(200),
  INSC_MUNIC varchar(20),
  FANTASIA varchar(50),
  COD_MUNICIPIO varchar(8),
  IDCONTADOR integer,
  CRT integer default 0 not null,
  COD_SUFRAMA varchar(9),
  CNAE varchar(9),
  NIRE varchar(20),
  PERFIL_PAFECF varchar(1) default 'N' not null,
  CRT_ISSQN integer,
  RATEIO_ISSQN varchar(1),
  NOME_RESP varchar(40),
  CPF_RESP varchar(18),
  CEP_RESP varchar(10),
  END_RESP varchar(40),
  NUM_RESP varchar(10),
  COMPL_RESP varchar(20),
  BAIRRO_RESP varchar(20),
  FONE_RESP varchar(14),
  FAX_RESP varchar(14),
  EMAIL_RESP varchar(100),
  COD_ASSIN integer default 0 not null,
  constraint PK_EMPRESA primary key (ID));
create table CONFIG (
  ID_EMPRESA integer not null,
  TIPO_EMPRESA integer,
  TIPO_BUSCA_CLIENTE integer,
  EXIBIR integer,
  PATHLOGOMARCA varchar(200),
  TELAVENDAPADRAO integer,
  VERSAO_LAYOUT varchar(3),
  PERFIL_APRESENTA varchar(1),
  INDICADOR_ATV integer,
  COD_PAIS varchar(5),
  DIAS_AGENDA integer,
  COD_RECEITA varchar(4),
  IMPRESSORA varchar(30),
  ABRE_POSTO_AUTO varchar(1),
  TIPODOC_PADRAO integer,
  CLIENTE_PADRAO integer,
  VENDEDOR_PADRAO integer,
  CLASSIFICA_PADRAO integer,
  FORMAPAG_PADRAO integer,
  GRUPO_PADRAO integer,
  CLASSIFICA_NFCE integer,
  ID_CLASS_COMPRA integer,
  ID_FP_COMPRA integer,
  CADASTRAR_CHEQUES varchar(1),
  ESTOQUE_NEGATICO varchar(1),
  PERMITIRVALORNEGATIVO varchar(1),
  NUMPED_SEQ varchar(1),
  CONF_LANC_CAIXA varchar(1),
  ATUALIZAR_PRECO varchar(1),
  CONTROLAR_ESTCOMP varchar(1),
  PED_EDITAR_CLI varchar(1),
  MODELO_PEDIDO integer,
  EXIBE_IMPOSTO varchar(1),
  IMPOSTO_MENSAGEM varchar(1),
  DESC_MAXIMO double precision,
  GRADE_PRODUTOS varchar(1),
  CLONAR_PRODUTO varchar(1),
  GRADE_MULTIPLA varchar(1),
  VERIFICA_GTIN varchar(1),
  GERAR_GTIN varchar(1),
  INDICE_TIJOLO double precision,
  INDICE_ISOPOR double precision,
  INDICE_OUTROS double precision,
  MARGEM_LUCRO double precision,
  TIPO_CALC_PERC integer,
  TIPO_COMISSAO integer,
  COMISSAO_INTEGRAL_SEG varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_TER varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_QUA varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_QUI varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_SEX varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_SAB varchar(1) default 'F' not null,
  COMISSAO_INTEGRAL_DOM varchar(1) default 'F' not null,
  NFE_FORMA_EMISS integer,
  NFE_PATH_LOGOMARCA varchar(256),
  NFE_SALVAR_ARQ varchar(1),
  NFE_PATH_CERTF varchar(256),
  NFE_SERIE_CERTF varchar(50),
  NFE_SENHA_CERTF varchar(50),
  NFE_WS_UF varchar(2),
  NFE_WS_AMBIENTE integer,
  NFE_WS_HOST varchar(50),
  NFE_WS_PORTA varchar(20),
  NFE_WS_USUARIO varchar(30),
  NFE_WS_SENHA varchar(30),
  NFE_WS_VISUALIZAR varchar(1),
  NFE_EMAIL_HOST varchar(50),
  NFE_EMAIL_PORTA varchar(20),
  NFE_EMAIL_USUARIO varchar(30),
  NFE_EMAIL_SENHA varchar(30),
  NFE_PATH_ARQUIVO varchar(256),
  NFE_VERSAODF integer default 0 not null,
  NFE_TOKEN varchar(100),
  NFE_IDTOKEN varchar(10),
  NFE_DANFE_PREVIEW varchar(1),
  NFE_WS_UF_AUX varchar(2),
  NFE_USAR_AUX_NFCE varchar(1),
  GERENCIAL_NFCE varchar(1),
  PREVIEW_NFE varchar(1),
  EXIBIR_MSG_WS varchar(1),
  ZQPATH_DB varchar(250),
  ZQUSUARIO varchar(20),
  ZQPASSWORD varchar(20),
  ZQIP_SRV varchar(30),
  ZQPATH_REL varchar(250),
  ZQPORTA varchar(10),
  ZQVERSAO_FB varchar(30),
  ZQPATH_QUILLET varchar(250),
  PATH_ARQ_LOG_SAT varchar(256),
  NOME_DLL_SAT varchar(256),
  COD_ATV_SAT varchar(30),
  COD_UF_SAT varchar(2),
  AMBIENTE_SAT integer,
  SALVAR_CFES varchar(1),
  SALVAR_CEF_CANC varchar(1),
  SALVAR_ENVIO_SAT varchar(1),
  SAT_UTF8 varchar(1),
  SAT_FORMAT_XML varchar(1),
  SAT_PAG_CODIGO integer,
  SAT_VERSAO varchar(20),
  SAT_SEPARAR_CNPJ varchar(1),
  SAT_SEPARAR_MES varchar(1),
  SAT_MODELO integer,
  SAT_TIPO_REDE integer,
  SAT_PROTOCOLO_REDE integer,
  SAT_WIFI_SSID varchar(20),
  SAT_WIFI_SEG integer,
  SAT_WIFI_SENHA varchar(20),
  SAT_PPPOE_USER varchar(20),
  SAT_PPPOE_LOGIN varchar(20),
  SAT_REDE_PROXY integer,
  SAT_REDE_IP varchar(15),
  SAT_REDE_PORTA integer,
  SAT_REDE_USER varchar(20),
  SAT_REDE_LOGIN varchar(20),
  IPFIX_IP varchar(15),
  IPFIX_MASK varchar(20),
  IPFIX_GATEWAY varchar(20),
  IPFIX_DNS1 varchar(20),
  IPFIX_DNS2 varchar(20),
  SAT_IMPRESSORA integer,
  SAT_IMP_LARGURA integer,
  SAT_IMP_TOPO integer,
  SAT_IMP_FUNDO integer,
  SAT_IMP_ESQUERDA integer,
  SAT_IMP_DIREITA integer,
  SAT_IMP_PREVIEW varchar(1),
  SAT_IMP_NOME varchar(100),
  SAT_POS_MODELO integer,
  SAT_POS_PAGCODIGO integer,
  SAT_POS_PORTA varchar(20),
  SAT_POS_COLUNAS integer,
  SAT_POS_LINHAS integer,
  SAT_POS_ESPACO integer,
  SAT_QRCODE varchar(1),
  SAT_IMPUMALINHA varchar(1),
  SAT_EXT_RESUMIDO varchar(1),
  ALIQ_ISS double precision,
  NFSE_SENHA varchar(20),
  NFSE_FRASE varchar(256),
  PATH_REMESSA varchar(100),
  PATH_RETORNO varchar(100),
  PATH_LOGOTIPO varchar(100),
  PATH_GERARPDF varchar(100),
  MENSAGEM varchar(250),
  DIAS_PROTESTO integer,
  ESPECIE varchar(3),
  MOEDA varchar(3),
  ACEITE varchar(3),
  CARTEIRA varchar(3),
  LOCAL_PAGTO varchar(100),
  INSTRUCAO_1 varchar(100),
  INSTRUCAO_2 varchar(100),
  CONT_REMESSA integer,
  constraint PK_CONFIG primary key (ID_EMPRESA));
alter table CONFIG add constraint FK_CONFIG_1 foreign key (ID_EMPRESA) references EMPRESA (ID) on delete cascade;
create table CONTADOR (
  ID integer not null,
  CONTABILIDADE varchar(50),
  ENDERECO varchar(30),
  END_NUM varchar(10),
  END_COMPL varchar(20),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  UF varchar(2),
  CEP varchar(10),
  COD_MUNICIPIO varchar(7),
  CNPJ varchar(20),
  REGISTRO varchar(4),
  CONTADOR varchar(50),
  FONE varchar(12),
  FAX varchar(12),
  CPF_CONTADOR varchar(20),
  CRC_CONTADOR varchar(15),
  EMAIL varchar(200),
  SITE varchar(200),
  constraint PK_CONTADOR primary key (ID));
create table AGENDA (
  ID integer not null,
  DATA timestamp,
  HORA timestamp,
  COMPROMISSO varchar(50),
  DETALHE varchar(50),
  IDFUNC integer,
  EXECUTOR varchar(20),
  OBSERVACAO blob sub_type text,
  CONCLUIDO varchar(1) default 'N',
  constraint PK_AGENDA primary key (ID));
create index IX_AGENDA_1 on AGENDA (DATA);
create table CONTATO (
  ID integer not null,
  NOME varchar(50),
  ENDERECO varchar(30),
  NUM_END varchar(10),
  COMPLEMENTO varchar(20),
  BAIRRO_END varchar(20),
  CIDADE_END varchar(20),
  UF_END char(2),
  CEP_END varchar(10),
  END_ENTREGA varchar(30),
  NUM_END_ENTREGA varchar(10),
  COMPL_ENT varchar(20),
  BAIRRO_END_ENTREGA varchar(20),
  CID_END_ENTREGA varchar(20),
  UF_END_ENT char(2),
  CEP_END_ENTREGA varchar(10),
  TELEFONE varchar(12),
  TELEFAX varchar(12),
  CELULAR varchar(12),
  CNPJ_CPF varchar(20),
  INSC_RG varchar(20),
  LOCAL_TRAB varchar(50),
  END_LOCAL_TRAB varchar(50),
  TELEFONE_TRAB varchar(12),
  FILIACAO_PAI varchar(50),
  FILIACAO_MAE varchar(50),
  DATA_CAD timestamp,
  DATA_NASC timestamp,
  LIMITE_CRED double precision,
  CONTATO varchar(50),
  TIPO_CONTATO varchar(1) default 'A',
  ATIVO char(1) default 'T' not null,
  OBSERVACOES blob sub_type text,
  SITE varchar(200),
  EMAIL varchar(200),
  CODCIDADE varchar(7),
  SINCRONIZADO char(1),
  constraint PK_CONTATO primary key (ID));
create index IX_CONTATO_1 on CONTATO (NOME);
create index IX_CONTATO_2 on CONTATO (CNPJ_CPF);
create table CONTATO_ADC (
  ID integer not null,
  ID_CONTATO integer not null,
  NOME varchar(50),
  TELEFONE varchar(12),
  RAMAL varchar(10),
  EMAIL1 varchar(200),
  EMAIL2 varchar(200),
  SITE varchar(200),
  constraint PK_CONTATO_ADC primary key (ID));
create trigger TD_CONTATO_ADC_1 for CONTATO after delete as begin delete from CONTATO_ADC where ID_CONTATO = old.ID; end;
create index IX_CONTATO_ADC_2 on CONTATO_ADC (ID_CONTATO);
create table ENDERECO (
  ID integer not null,
  ENDERECO varchar(30),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  UF char(2),
  CEP varchar(10),
  constraint PK_ENDERECO primary key (ID));
create index IX_ENDERECO_1 on ENDERECO (CEP);
create table FUNCIONARIO (
  ID integer not null,
  NOME varchar(50),
  ENDERECO varchar(30),
  NUMERO varchar(10),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  CEP varchar(10),
  UF char(2),
  TELEFONE varchar(12),
  TELEFAX varchar(12),
  CELULAR varchar(12),
  CNPJ_CPF varchar(20),
  INSC_RG varchar(20),
  FILIACAO_PAI varchar(50),
  FILIACAO_MAE varchar(50),
  DATA_NASC timestamp,
  DATA_ADMISSAO timestamp,
  DATA_DEMISSAO timestamp,
  SALARIO double precision,
  COMISSAO char(1) default 'N',
  PERC_COMISSAO double precision,
  ATIVO char(1) default 'T' not null,
  OBSERVACOES blob sub_type text,
  EMAIL varchar(200),
  TIPO integer,
  TIPO_COM integer,
  SINCRONIZADO char(1),
  constraint PK_FUNCIONARIO primary key (ID));
create table USUARIOS_PERFIL (
  ID integer not null,
  DESCRICAO varchar(20),
  ATIVO char(1) default 'T' not null,
  constraint PK_USUARIOS_PERFIL primary key (ID));
create table USUARIOS (
  ID integer not null,
  USUARIO varchar(20) default '' not null,
  SENHA varchar(255),
  ATIVO char(1) default 'T' not null,
  TIPO_USUARIO integer default 0 not null,
  NOME_USUAIO varchar(30),
  ID_PERFIL integer not null,
  NUM_CHAVE integer,
  ID_FUNC integer,
  FUNCAO varchar(25),
  constraint PK_USUARIOS primary key (ID));
alter table USUARIOS add constraint FK_USUARIOS_1 foreign key (ID_PERFIL) references USUARIOS_PERFIL (ID);
create table USUARIOS_PERMISSOES (
  ID integer not null,
  ID_PERFIL integer not null,
  PERMITE char(1),
  MENUITEM varchar(50),
  DESCRICAO varchar(50),
  NOME_APP varchar(30),
  constraint PK_USUARIOS_PERMISSOES primary key (ID));
create trigger TD_USUARIOS_PERMISSOES_1 for USUARIOS_PERFIL after delete as begin delete from USUARIOS_PERMISSOES where ID_PERFIL = old.ID; end;
create index IX_USUARIOS_PERMISSOES_2 on USUARIOS_PERMISSOES (ID_PERFIL, MENUITEM);
create table USUARIOS_ITENS (
  ID integer not null,
  DESCRICAO varchar(50),
  NOME varchar(50),
  NOME_APP varchar(30) default '' not null,
  NIVEL integer default 0 not null,
  constraint PK_USUARIOS_ITENS primary key (ID));
create table GRUPO (
  ID integer not null,
  DESCRICAO varchar(20),
  ATIVO varchar(1) default 'T' not null,
  ATIVO_VENDA varchar(1) default 'T' not null,
  constraint PK_GRUPO primary key (ID));
create table SUBGRUPO (
  ID integer not null,
  IDGRUPO integer not null,
  DESCRICAO varchar(20),
  ATIVO varchar(1) default 'T' not null,
  TIPO integer,
  constraint PK_SUBGRUPO primary key (ID));
create trigger TD_SUBGRUPO_1 for GRUPO after delete as begin delete from SUBGRUPO where IDGRUPO = old.ID; end;
create index IX_SUBGRUPO_2 on SUBGRUPO (IDGRUPO);
create table PRODUTO_CORES (
  ID integer not null,
  NOME varchar(30),
  constraint PK_PRODUTO_CORES primary key (ID));
create table PRODUTO_TAMANHO (
  ID integer not null,
  NUMERO integer,
  METRAGEM double precision,
  constraint PK_PRODUTO_TAMANHO primary key (ID));
create table PRODUTOS (
  ID integer not null,
  DESCRICAO varchar(90) default '' not null,
  REFERENCIA varchar(20),
  EAN13 varchar(14),
  DUN14 varchar(14),
  GRUPO integer,
  SUBGRUPO integer,
  UNIDADE varchar(3),
  QUANT_CAIXA double precision,
  ALIQUOTA_ICMS double precision,
  ALIQUOTA_IPI double precision,
  ESTOQUE double precision,
  PRECO_COMPRA double precision,
  PRECO_VENDA double precision,
  TIPOPROD integer default 0,
  PERC_DESC double precision,
  PERC_COM double precision,
  ATIVO varchar(1) default 'T' not null,
  TIPO_PRODUTO integer,
  MARGEM_LUCRO double precision,
  CONTROLAR_ESTOQUE varchar(1) default 'S',
  TRIBUTACAO integer,
  FRACIONADO varchar(1) default 'N',
  CODIGO_NCM varchar(8) default '' not null,
  REDUCAO_BASE double precision,
  EDITA_DESC_PED varchar(1) default 'N' not null,
  MD5REGISTRO varchar(32),
  GARANTIA varchar(1),
  GARANTIA_MESES integer,
  DATA_ESTOQUE timestamp,
  HORA_ESTOQUE timestamp,
  COMBUSTIVEL varchar(1) default 'N',
  IPPT varchar(1),
  IAT varchar(1),
  MVA double precision,
  ALIQUOTA_PIS double precision,
  ALIQUOTA_COFINS double precision,
  SINCRONIZADO char(1),
  EXCECAO_NCM integer default 0,
  INDICEA varchar(4),
  CST_INTERNO varchar(3),
  CFOP_INTERNO varchar(4),
  BENS_CONSUMO varchar(1) default 'N' not null,
  PROD_COMPONENTE varchar(1) default 'N' not null,
  IDPRODPRINCIPAL integer,
  PROD_FINALIDADE varchar(250),
  VIDAUTIL_MESES integer,
  COD_CEST varchar(7),
  PESAVEL varchar(1) default 'N',
  CST_PIS varchar(2),
  CST_COFINS varchar(2),
  DT_INI_PROMO date,
  DT_FIM_PROMO date,
  PRECO_PROMOCAO double precision,
  ID_COR integer,
  ID_TAMANHO integer,
  PATH_IMAGEM varchar(512),
  CSOSN_INTERNO varchar(3),
  FRETE double precision,
  CUSTO_OPER double precision,
  OUTRAS_DESP double precision,
  ALIQ_SSIMPLES double precision,
  A_GRANEL varchar(1) default 'N' not null,
  ITEM_A_COMPOR varchar(1) default 'N' not null,
  SUBGRUPO1 integer,
  SUBGRUPO2 integer,
  BASE_ST double precision,
  SUBSTANCIA varchar(255),
  INDICEB varchar(4),
  CST_EXTERNO varchar(3),
  CFOP_EXTERNO varchar(4),
  constraint PK_PRODUTOS primary key (ID));
create index IX_PRODUTOS_1 on PRODUTOS (DESCRICAO);
create index IX_PRODUTOS_2 on PRODUTOS (EAN13);
create index IX_PRODUTOS_3 on PRODUTOS (REFERENCIA);
create index IX_PRODUTOS_4 on PRODUTOS (GRUPO);
create table PRODUTO_ALIQUOTA (
  ID integer not null,
  IDPRODUTO integer not null,
  UF varchar(2),
  CST varchar(3),
  CFOP varchar(4),
  ALIQUOTA double precision,
  REDUCAO_BASE double precision,
  CSOSN varchar(3),
  constraint PK_PRODUTO_ALIQUOTA primary key (ID));
create trigger TD_PRODUTO_ALIQUOTA_1 for PRODUTOS after delete as begin delete from PRODUTO_ALIQUOTA where IDPRODUTO = old.ID; end;
create index IX_PRODUTO_ALIQUOTA_2 on PRODUTO_ALIQUOTA (IDPRODUTO, UF);
create table PRODUTO_FORNECEDOR (
  ID integer not null,
  IDPRODUTO integer not null,
  IDFORNECEDOR integer default 0 not null,
  NOME_FORNECEDOR varchar(50),
  VALOR_COMPRA double precision,
  DATA_ULTCOMPRA timestamp,
  constraint PK_PRODUTO_FORNECEDOR primary key (ID));
create trigger TD_PRODUTO_FORNECEDOR_1 for PRODUTOS after delete as begin delete from PRODUTO_FORNECEDOR where IDPRODUTO = old.ID; end;
create index IX_PRODUTO_FORNECEDOR_2 on PRODUTO_FORNECEDOR (IDPRODUTO);
create index IX_PRODUTO_FORNECEDOR_3 on PRODUTO_FORNECEDOR (IDFORNECEDOR);
create table PRODUTO_COMPOSTO (
  ID integer not null,
  ID_PRODUTO integer not null,
  QUANTIDADE double precision,
  DESCRICAO varchar(50),
  UNIDADE varchar(3),
  VALOR double precision,
  constraint PK_PRODUTO_COMPOSTO primary key (ID, ID_PRODUTO));
alter table PRODUTO_COMPOSTO add constraint FK_PRODUTO_COMPOSTO_1 foreign key (ID) references PRODUTOS (ID) on delete cascade;
alter table PRODUTO_COMPOSTO add constraint FK_PRODUTO_COMPOSTO_2 foreign key (ID_PRODUTO) references PRODUTOS (ID);
create table TABELA_COMISSAO (
  ID integer not null,
  IDPRODUTO integer not null,
  FAIXA_INI double precision,
  FAIXA_FIM double precision,
  COMISSAO double precision,
  constraint PK_TABELA_COMISSAO primary key (ID));
create trigger TD_TABELA_COMISSAO_1 for PRODUTOS after delete as begin delete from TABELA_COMISSAO where IDPRODUTO = old.ID; end;
create index IX_TABELA_COMISSAO_2 on TABELA_COMISSAO (IDPRODUTO);
create table ESTOQUE (
  ID integer not null,
  IDEMPRESA integer default 0 not null,
  IDPRODUTO integer not null,
  QUANTIDADE double precision default 0,
  MD5REGISTRO varchar(32),
  ESTOQUE_DIA double precision default 0 not null,
  DATA_ESTOQUE timestamp,
  HORA_ESTOQUE timestamp,
  constraint PK_ESTOQUE primary key (ID));
alter table ESTOQUE add constraint FK_ESTOQUE_1 foreign key (IDPRODUTO) references PRODUTOS (ID) on delete cascade;
create unique index IX_ESTOQUE_2 on ESTOQUE (IDPRODUTO, IDEMPRESA);
create table MOVIMENTO_EST (
  ID integer not null,
  IDPRODUTO integer not null,
  QUANTIDADE double precision,
  DATA timestamp,
  HORA timestamp,
  IDEMPRESA integer default 0 not null,
  constraint PK_MOVIMENTO_EST primary key (ID));
alter table MOVIMENTO_EST add constraint FK_MOVIMENTO_EST_1 foreign key (IDPRODUTO) references PRODUTOS (ID);
create table FECHAMENTO_EST (
  ID integer not null,
  MES varchar(2),
  ANO varchar(4),
  ID_PRODUTO integer not null,
  QUANTIDADE double precision,
  IDEMPRESA integer default 0 not null,
  constraint PK_FECHAMENTO_EST primary key (ID));
alter table FECHAMENTO_EST add constraint FK_FECHAMENTO_EST_1 foreign key (ID_PRODUTO) references PRODUTOS (ID) on delete cascade;
create index IX_FECHAMENTO_EST_2 on FECHAMENTO_EST (IDEMPRESA, ANO, MES, ID_PRODUTO);
create table CLASSIFICACAO (
  ID integer not null,
  DESCRICAO varchar(50),
  TIPO integer,
  TIPO_MOVIMENTO integer,
  BAIXAR_ESTOQUE varchar(1),
  GERAR_MOVIMENTO varchar(1),
  MODELO varchar(2),
  SERIE varchar(1),
  DEVOLUCAO varchar(1),
  APROPRIAR_ICMS_AP varchar(1) default 'N' not null,
  NATOP varchar(250),
  CFOP varchar(5),
  EXIBE_LISTA varchar(1),
  constraint PK_CLASSIFICACAO primary key (ID));
create table FORMA_PAGTO (
  ID integer not null,
  DESCRICAO varchar(50),
  TIPO_PAGTO integer,
  TIPO_DOCUMENTO integer,
  GERAR_CONTA varchar(1),
  MOVIMENO_CAIXA varchar(1),
  ATIVO varchar(1) default 'T' not null,
  FORMA_PAGTO varchar(200) default '' not null,
  QUANT_PAGTOS integer,
  CNPJ_OPERADORA varchar(14),
  constraint PK_FORMA_PAGTO primary key (ID));
create table PEDIDO (
  ID integer not null,
  PEDIDO_NUM varchar(10),
  IDEMPRESA integer default 0 not null,
  ID_CLASSIFICACAO integer default 0 not null,
  TIPO_PEDIDO integer,
  MODELO varchar(3),
  NATOP varchar(250),
  DEVOLUCAO varchar(1) default 'N',
  TIPODOC integer,
  ID_FORMAPAG integer,
  IDPLANOCONTAS integer,
  IDCENTROCUSTO integer,
  IDCLIENTE integer default 0 not null,
  CLIENTE varchar(50),
  CNPJCPF varchar(18),
  INSCEST varchar(18),
  END_ENTREGA varchar(30),
  NUM_END_ENTREGA varchar(10),
  COMPL_END_ENTREGA varchar(20),
  BAIRRO_END_ENTREGA varchar(20),
  CID_END_ENTREGA varchar(20),
  UF_END_ENTREGA varchar(2),
  CEP_END_ENTREGA varchar(10),
  ID_VENDEDOR integer default 0 not null,
  DATA_PEDIDO timestamp,
  HORA_PEDIDO timestamp,
  DATA_ENTREGA timestamp,
  HORA_ENTREGA timestamp,
  CONFIRMADA varchar(1) default 'N',
  ENTREGUE varchar(1) default 'N',
  CANCELADO varchar(1) default 'N',
  IDUSUARIOCANC integer,
  SINCRONIZADO char(1),
  VALOR double precision default 0,
  DESCONTO double precision default 0,
  ACRESCIMO double precision default 0,
  OUTRAS_DESPESAS double precision default 0,
  VALOR_TOTAL double precision default 0,
  VALOR_REAL double precision,
  MARGEM_VENDA double precision,
  VALOR_COMISSAO double precision,
  TOTAL_GERAL double precision,
  VALOR_TROCO double precision,
  TIPO_FRETE integer,
  VALOR_FRETE double precision,
  VALOR_SEGURO double precision,
  VALOR_OUTROS double precision,
  ALIQ_ICMS double precision,
  BASE_ICMS double precision,
  VALOR_ICMS double precision,
  ALIQ_ICMS_ST double precision,
  BASE_ICMS_ST double precision,
  VALOR_ICMS_ST double precision,
  BASE_PIS double precision,
  VALOR_PIS double precision,
  BASE_COFINS double precision,
  VALOR_COFINS double precision,
  BASE_IPI double precision,
  VALOR_IPI double precision,
  BASE_ISS double precision,
  VALOR_ISS double precision,
  VALOR_CARGA_TRIB double precision,
  VAL_CARGA_FED double precision,
  VAL_CARGA_EST double precision,
  VAL_CARGA_MUN double precision,
  COO integer default 0,
  CCF integer default 0,
  GNF integer default 0,
  CER integer,
  NUMSERIEECF varchar(30),
  CAIXA varchar(3),
  DAV varchar(1) default 'N',
  NUMDAV varchar(10),
  DAV_IMPRESSO integer default 0,
  NUMPV varchar(10),
  NUMERO_DOC varchar(10),
  NOTAMANUAL varchar(1) default 'N',
  ID_MESA integer,
  COO_CONF_MESA integer,
  MD5REGISTRO varchar(32),
  ABASTECIMENTO varchar(1) default 'N',
  STATUS_ABASTEC integer,
  PLACA_VEIC varchar(7),
  ODOMETRO varchar(10),
  CHAVE_NFE varchar(100),
  STATUS_NFE varchar(3),
  PROTOCOLO_NFE varchar(100),
  RECIBO_NFE varchar(100),
  NFE_TIPOEMISS integer,
  NUM_LOTE varchar(20),
  ARQUIVO_XML varchar(512),
  DATA_AUTORIZA timestamp,
  HORA_AUTORIZA timestamp,
  OBSNFE_1 varchar(150),
  OBSNFE_2 varchar(150),
  OBSNFE_3 varchar(150),
  OBSNFE_4 varchar(150),
  CODIGOSEFAZ integer,
  NUMEROSESSAO integer,
  NAUTORIZA_VIDALINK varchar(20),
  CNPJ_OPERADORA varchar(14),
  constraint PK_PEDIDO primary key (ID));
create index IX_PEDIDO_1 on PEDIDO (PEDIDO_NUM);
create index IX_PEDIDO_2 on PEDIDO (DATA_PEDIDO);
create index IX_PEDIDO_3 on PEDIDO (DATA_ENTREGA);
create index IX_PEDIDO_4 on PEDIDO (IDCLIENTE);
create index IX_PEDIDO_5 on PEDIDO (COO);
create table PEDIDO_ITENS (
  ID integer not null,
  IDPEDIDO integer not null,
  IDPRODUTO integer not null,
  DESCRICAO varchar(50),
  NUM_ITEM integer,
  QUANTIDADE double precision,
  VALOR double precision,
  DESCONTO double precision default 0,
  ACRESCIMO double precision default 0,
  VALOR_TOTAL double precision,
  VALOR_REAL double precision,
  MARGEM double precision,
  TIPOPROD integer,
  CANCELADO varchar(1) default 'N',
  EAN13 varchar(14),
  UNIDADE varchar(3),
  CST varchar(3),
  CSOSN varchar(3),
  CFOP varchar(4),
  ALIQ_ICMS double precision,
  BASE_ICMS double precision,
  VALOR_ICMS double precision,
  REDUCAO_BASE double precision,
  MVA double precision,
  ALIQ_ICMS_ST double precision,
  BASE_ICMS_ST double precision,
  VALOR_ICMS_ST double precision,
  CST_IPI varchar(2),
  CST_PIS varchar(2),
  CST_COFINS varchar(2),
  ALIQ_IPI double precision,
  BASE_IPI double precision,
  VALOR_IPI double precision,
  ALIQ_PIS double precision,
  BASE_PIS double precision,
  VALOR_PIS double precision,
  ALIQ_COFINS double precision,
  BASE_COFINS double precision,
  VALOR_COFINS double precision,
  ALIQ_ISS double precision,
  BASE_ISS double precision,
  VALOR_ISS double precision,
  ID_VENDEDOR integer,
  COO integer,
  CCF integer,
  GNF integer,
  NUMSERIEECF varchar(30),
  ID_BICO integer,
  ID_TANQUE integer,
  ID_BOMBA integer,
  ID_ABASTECIMENTO integer,
  ID_BICO_PERDA integer,
  EI double precision,
  EF double precision,
  VALOR_REENBOLSO double precision,
  VALOR_SUBSIDIO double precision,
  ID_COR integer,
  ID_TAMANHO integer,
  MD5REGISTRO varchar(32),
  constraint PK_PEDIDO_ITENS primary key (ID));
alter table PEDIDO_ITENS add constraint FK_PEDIDO_ITENS_1 foreign key (IDPEDIDO) references PEDIDO (ID) on delete cascade;
alter table PEDIDO_ITENS add constraint FK_PEDIDO_ITENS_2 foreign key (IDPRODUTO) references PRODUTOS (ID);
create table PEDIDO_FORMAPAG (
  ID integer not null,
  IDPEDIDO integer not null,
  ID_FORMAPAG_CUPOM integer default 0 not null,
  VALOR double precision default 0,
  TROCO double precision default 0,
  DESCONTO double precision default 0,
  TIPO_DOCUMENTO integer,
  DESCRICAO varchar(20),
  CONFIRMADO varchar(1) default 'N',
  VINCULAR varchar(1) default 'N' not null,
  TIPO_TEF varchar(10),
  NOME_REDE varchar(20),
  NSU_DOC varchar(10),
  PARCELAS_TEF integer,
  CNPJ_OPERADORA varchar(14),
  COO integer,
  CCF integer,
  GNF integer,
  NUMSERIEECF varchar(30),
  MD5REGISTRO varchar(32),
  constraint PK_PEDIDO_FORMAPAG primary key (ID));
alter table PEDIDO_FORMAPAG add constraint FK_PEDIDO_FORMAPAG_1 foreign key (IDPEDIDO) references PEDIDO (ID) on delete cascade;
create table PEDIDO_COMPOSICAO_ITEM (
  ID integer not null,
  ID_PEDIDO integer not null,
  ID_ITEMPEDIDO integer default 0 not null,
  QUANT_VIGAS double precision,
  COMPRIMENTO_VIGA double precision,
  TOTAL_M2 double precision,
  VALOR_M2 double precision,
  constraint PK_PEDIDO_COMPOSICAO_ITEM primary key (ID));
alter table PEDIDO_COMPOSICAO_ITEM add constraint FK_PEDIDO_COMPOSICAO_ITEM_1 foreign key (ID_PEDIDO) references PEDIDO (ID) on delete cascade;
create table COMPRAS (
  ID integer not null,
  NOTA varchar(10),
  IDFORNECEDOR integer default 0 not null,
  FORNECEDOR varchar(50),
  IDEMPRESA integer default 0 not null,
  ID_CLASSIFICACAO integer default 0 not null,
  ID_FORMAPAG integer,
  TIPODOC integer,
  NATOP varchar(250),
  DEVOLUCAO varchar(1) default 'N',
  IDPLANOCONTA integer,
  IDCENTROCUSTO integer,
  DATA_COMPRA timestamp,
  HORA_COMPRA timestamp,
  DATA_EMISSAO timestamp,
  HORA_EMISSAO timestamp,
  CONFIRMADA varchar(1) default 'N',
  CANCELADO varchar(1) default 'N',
  VALOR double precision default 0,
  DESCONTO double precision default 0,
  ACRESCIMO double precision default 0,
  OUTRAS_DESPESAS double precision default 0,
  VALOR_TOTAL double precision default 0,
  VALOR_FRETE double precision,
  VALOR_SEGURO double precision,
  VALOR_OUTROS double precision,
  TIPO_FRETE integer,
  ALIQ_ICMS double precision,
  BASE_ICMS double precision,
  VALOR_ICMS double precision,
  ALIQ_ICMS_ST double precision,
  BASE_ICMS_ST double precision,
  VALOR_ICMS_ST double precision,
  VALOR_PIS double precision,
  VALOR_COFINS double precision,
  VALOR_IPI double precision,
  CHAVE_NFE varchar(100),
  STATUS_NFE varchar(3),
  PROTOCOLO_NFE varchar(100),
  RECIBO_NFE varchar(100),
  TRANSP_CNPJ_CPF varchar(20),
  TRANSP_INSC_RG varchar(20),
  TRANSP_NOME varchar(50),
  TRANSP_ENDERECO varchar(30),
  TRANSP_NUM_END varchar(10),
  TRANSP_BAIRRO_END varchar(20),
  TRANSP_COMPLEMENTO varchar(20),
  TRANSP_CODCIDADE varchar(7),
  TRANSP_CIDADE_END varchar(20),
  TRANSP_UF_END varchar(2),
  TRANSP_CEP_END varchar(10),
  TRANSP_TELEFONE varchar(12),
  constraint PK_COMPRAS primary key (ID));
create index IX_COMPRAS_1 on COMPRAS (NOTA);
create index IX_COMPRAS_2 on COMPRAS (DATA_COMPRA);
create index IX_COMPRAS_3 on COMPRAS (DATA_EMISSAO);
create index IX_COMPRAS_4 on COMPRAS (IDFORNECEDOR);
create index IX_COMPRAS_5 on COMPRAS (CHAVE_NFE);
create table COMPRAS_ITENS (
  ID integer not null,
  IDCOMPRA integer not null,
  IDPRODUTO integer not null,
  DESCRICAO varchar(50),
  UNIDADE varchar(3),
  QUANTIDADE double precision,
  VALOR double precision,
  DESCONTO double precision default 0,
  ACRESCIMO double precision default 0,
  VALOR_TOTAL double precision,
  CANCELADO varchar(1) default 'N',
  CST varchar(3),
  CFOP varchar(4),
  ALIQ_ICMS double precision,
  BASE_ICMS double precision,
  VALOR_ICMS double precision,
  REDUCAO_BASE double precision,
  ALIQ_ICMS_ST double precision,
  BASE_ICMS_ST double precision,
  VALOR_ICMS_ST double precision,
  MVA double precision,
  CST_IPI varchar(2),
  CST_PIS varchar(2),
  CST_COFINS varchar(2),
  ALIQ_IPI double precision,
  BASE_IPI double precision,
  VALOR_IPI double precision,
  ALIQ_PIS double precision,
  BASE_PIS double precision,
  VALOR_PIS double precision,
  ALIQ_COFINS double precision,
  BASE_COFINS double precision,
  VALOR_COFINS double precision,
  constraint PK_COMPRAS_ITENS primary key (ID));
alter table COMPRAS_ITENS add constraint FK_COMPRAS_ITENS_1 foreign key (IDCOMPRA) references COMPRAS (ID) on delete cascade;
alter table COMPRAS_ITENS add constraint FK_COMPRAS_ITENS_2 foreign key (IDPRODUTO) references PRODUTOS (ID);
create table ORD_SERVICO (
  ID integer not null,
  N_CONTROLE varchar(20),
  ID_CONTATO integer default 0 not null,
  CONTATO varchar(50),
  ENDERECO varchar(30),
  NUMERO varchar(10),
  COMPLEMENTO varchar(20),
  BAIRRO varchar(20),
  CIDADE varchar(20),
  UF varchar(2),
  CEP varchar(10),
  TELEFONE varchar(12),
  CELULAR varchar(12),
  CNPJCPF varchar(20),
  INSCRICAORG varchar(20),
  DATA_OS timestamp,
  HORA_OS timestamp,
  RECLAMADO blob sub_type text,
  CONSTATADO blob sub_type text,
  REALIZADO blob sub_type text,
  DATA_INICIO timestamp,
  HORA_INICIO timestamp,
  DATA_FIM timestamp,
  HORA_FIM timestamp,
  TEMPO_GASTO timestamp,
  VALOR_COBRADO double precision,
  DESCONTO double precision,
  ACRESCIMO double precision,
  OUTROS double precision,
  VALOR_PAGO double precision,
  FORMAPAGTO integer,
  DOCUMENTO integer,
  STATUS integer default 0,
  IDEMPRESA integer default 0 not null,
  CHAVE_NFSE varchar(50),
  constraint PK_ORD_SERVICO primary key (ID));
create index IX_ORD_SERVICO_1 on ORD_SERVICO (DATA_OS);
create table OS_HORAS (
  ID integer not null,
  ID_OS integer not null,
  ID_FUNCIONARIO integer default 0 not null,
  DATA_OS timestamp,
  DATA_TRAB timestamp,
  HORA_INICIO timestamp,
  HORA_FIM timestamp,
  TEMPO_GASTO timestamp,
  REALIZADO blob sub_type text,
  constraint PK_OS_HORAS primary key (ID));
alter table OS_HORAS add constraint FK_OS_HORAS_1 foreign key (ID_OS) references ORD_SERVICO (ID) on delete cascade;
create table CONTAS (
  ID integer not null,
  IDCONTATO integer default 0 not null,
  CONTATO varchar(50),
  DOC_CONTATO varchar(20),
  DATA_LANC timestamp,
  ORIGEM integer,
  IDPEDIDO integer,
  IDOS integer,
  TIPO integer,
  NUMCONTA varchar(10),
  SERIE integer,
  PARCELAS integer,
  DATA_VENC timestamp,
  DATA_QUIT timestamp,
  VALOR_CONTA double precision default 0,
  VALOR_DESCONTO double precision default 0,
  VALOR_ACRESCIMO double precision default 0,
  JUROS double precision default 0,
  MULTA double precision default 0,
  VALOR_QUITATO double precision default 0,
  STATUS integer default 0,
  IDEMPRESA integer default 0 not null,
  IDCTAVINCULADA integer,
  NOSSO_NUMERO varchar(30),
  BOLETO_IMPRESSO char(3),
  REMESSA_ENVIADA char(3),
  constraint PK_CONTAS primary key (ID));
create index IX_CONTAS_1 on CONTAS (DATA_LANC);
create index IX_CONTAS_2 on CONTAS (DATA_VENC);
create index IX_CONTAS_3 on CONTAS (DATA_QUIT);
create index IX_CONTAS_4 on CONTAS (IDCONTATO);
create index IX_CONTAS_5 on CONTAS (IDPEDIDO);
create index IX_CONTAS_6 on CONTAS (IDOS);
create index IX_CONTAS_7 on CONTAS (IDCTAVINCULADA);
create index IX_CONTAS_8 on CONTAS (NOSSO_NUMERO);
create table CHEQUES (
  ID integer not null,
  ID_CLIENTE integer,
  ID_PEDIDO integer,
  CLIENTE varchar(50),
  COD_BANCO varchar(10),
  NOME_BANCO varchar(50),
  AGENCIA varchar(10),
  NUM_CONTA varchar(20),
  NUM_CHEQUE varchar(10),
  EMITENTE varchar(50),
  CNPJ_CPF_EMITENTE varchar(20),
  VALOR double precision,
  DATA_EMISSAO timestamp,
  BOM_PARA timestamp,
  DATA_CAD timestamp,
  STATUS integer default 0,
  constraint PK_CHEQUES primary key (ID));
create index IX_CHEQUES_1 on CHEQUES (DATA_CAD);
create index IX_CHEQUES_2 on CHEQUES (DATA_EMISSAO);
create table CAIXA (
  ID integer not null,
  DATA_ABERTURA timestamp,
  HORA_ABERTURA timestamp,
  VALOR_ABERTURA double precision default 0,
  IDFUNC integer default 0 not null,
  IDOPERADOR integer default 0 not null,
  DATA_FECHAMENTO timestamp,
  HORA_FECHAMENTO timestamp,
  VALOR_FECHAMENTO double precision default 0,
  FECHADO varchar(1) default 'N',
  IDEMPRESA integer default 0 not null,
  CAIXA varchar(3),
  NUMSERIEFAB varchar(20),
  VALOR_DINHEIRO double precision,
  VALOR_CARTAO double precision,
  VALOR_CHEQUE double precision,
  VALOR_OUTROS double precision,
  constraint PK_CAIXA primary key (ID));
create index IX_CAIXA_1 on CAIXA (DATA_ABERTURA);
create index IX_CAIXA_2 on CAIXA (FECHADO);
create table CAIXA_MOV (
  ID integer not null,
  ID_CAIXA integer not null,
  DATA_MOV timestamp,
  HISTORICO varchar(50),
  ORIGEM varchar(20),
  DC varchar(1),
  VALOR double precision,
  IDFUNC integer default 0 not null,
  IDPEDIDO integer default 0,
  constraint PK_CAIXA_MOV primary key (ID));
alter table CAIXA_MOV add constraint FK_CAIXA_MOV_1 foreign key (ID_CAIXA) references CAIXA (ID);
create index IX_CAIXA_MOV_2 on CAIXA_MOV (DATA_MOV);
create table BANCOS (
  ID integer not null,
  NUMERO_BANCO varchar(5),
  DIGITO_NUMERO_BANCO varchar(1),
  NOME_BANCO varchar(50),
  NOME_AGENCIA varchar(50),
  NUMERO_AGENCIA varchar(10),
  DIGITO_AGENCIA varchar(1),
  NUMERO_CONTA varchar(20),
  DIGITO_CONTA varchar(1),
  CIADE_AGENCIA varchar(20),
  UF_AGENCIA varchar(2),
  NOSSO_NUMERO integer,
  CEDENTE varchar(50),
  COD_CEDENTE varchar(20),
  TIPO_COBRANCA integer,
  LAYOUT_REMESSA varchar(5),
  constraint PK_BANCOS primary key (ID));
create table CENTROCUSTO (
  ID integer not null,
  DESCRICAO varchar(50),
  RESPONSAVEL varchar(50),
  TELEFONE varchar(12),
  TELEFAX varchar(12),
  OBS blob sub_type text,
  ATIVO varchar(1) default 'T' not null,
  constraint PK_CENTROCUSTO primary key (ID));
create table PLANOCONTA (
  ID integer not null,
  CODIGO varchar(20),
  DESCRICAO varchar(100),
  TIPO_CONTA varchar(1),
  OBS blob sub_type text,
  IDCONTAMASTER integer,
  ATIVO varchar(1) default 'T' not null,
  constraint PK_PLANOCONTA primary key (ID));
create table DADOS_PDV (
  CAIXA varchar(3) not null,
  DESCRICAO varchar(50),
  SERIAL_ECF varchar(20),
  ATIVO varchar(1) default 'T' not null,
  SINCRONIZADO char(1),
  LETRA_ADD varchar(1),
  MODELO_ECF varchar(20),
  TIPO_ECF varchar(7),
  MARCA_ECF varchar(20),
  VERSAO_ECF varchar(10),
  DATA_SB date,
  HORA_SB time,
  IDEMPRESA integer,
  constraint PK_DADOS_PDV primary key (CAIXA));
create table CONFIG_PDV (
  NUMSERIE varchar(30) not null,
  PORTA varchar(100),
  MODELO integer,
  BAUDRATE integer,
  DATABITS integer,
  PARITY integer,
  STOPBITS integer,
  HANDSHAKING integer,
  HARDFLOW integer,
  SOFTFLOW integer,
  constraint PK_CONFIG_PDV primary key (NUMSERIE));
create table DADOS_TECNICOS (
  ID integer not null,
  EMPRESA varchar(100) default '' not null,
  NR_LAUDO_TECNICO varchar(50) default '' not null,
  CNPJ varchar(36) default '' not null,
  INSCEST varchar(40) default '' not null,
  INSCMUN varchar(40) default '' not null,
  DENOMINACAO varchar(100) default '' not null,
  PAFECF varchar(40) default '' not null,
  VERSAO varchar(10) default '' not null,
  MD5 varchar(64) default '' not null,
  VERSAO_ERPAFECF varchar(10) default '' not null,
  CONTATO varchar(40) default '' not null,
  ENDERECO varchar(200) default '' not null,
  TELEFONE varchar(30) default '' not null,
  MD5REGISTRO varchar(32),
  NUMSERFAB varchar(20),
  DATA_ESTOQUE timestamp,
  HORA_ESTOQUE timestamp,
  CIDADE varchar(20),
  UF char(2),
  CEP varchar(10),
  EMAIL varchar(100),
  SWH_ASSINATURA varchar(344),
  constraint PK_DADOS_TECNICOS primary key (ID));
create table REGISTRO60M (
  ID integer not null,
  DATA_EMISSAO timestamp,
  HORA_EMISSAO timestamp,
  DATA_MOVIMENTO timestamp,
  SERIAECF varchar(30),
  CONTADOR_REINICIO integer,
  CONTADOR_REDUCAO integer,
  COO_INICIAL integer,
  COO_FINAL integer,
  VENDA_BRUTA double precision,
  GRANDE_TOTAL double precision,
  CAIXA varchar(3),
  IDEMPRESA integer default 0 not null,
  MD5REGISTRO varchar(32),
  SINCRONIZADO char(1),
  AUTOMATICA char(1) default 'N',
  constraint PK_REGISTRO60M primary key (ID));
create index IX_REGISTRO60M_1 on REGISTRO60M (DATA_MOVIMENTO);
create index IX_REGISTRO60M_2 on REGISTRO60M (SERIAECF, CONTADOR_REDUCAO);
create table REGISTRO60A (
  ID integer not null,
  ID_REG60M integer,
  ALIQUOTA_TRIB varchar(20),
  TOTALIZADOR double precision,
  CAIXA varchar(3),
  MD5REGISTRO varchar(32),
  DATA_EMISSAO timestamp,
  HORA_EMISSAO timestamp,
  DATA_MOVIMENTO timestamp,
  SERIAECF varchar(30),
  CONTADOR_REINICIO integer,
  CONTADOR_REDUCAO integer,
  constraint PK_REGISTRO60A primary key (ID));
create trigger TD_REGISTRO60A_1 for REGISTRO60M after delete as begin delete from REGISTRO60A where ID_REG60M = old.ID; end;
create index IX_REGISTRO60A_2 on REGISTRO60A (ID_REG60M);
create table REGISTRO61 (
  ID integer not null,
  DATA_EMISSAO timestamp,
  NUM_ORDEM varchar(10),
  SERIE char(2),
  IDPRODUTO integer not null,
  DESCRICAO varchar(50),
  MARCA varchar(20),
  TIPO varchar(20),
  MODELO varchar(20),
  ESPECIE varchar(20),
  QUANTIDADE double precision,
  VALOR double precision,
  TOTAL double precision,
  CAIXA varchar(3),
  IDEMPRESA integer default 0 not null,
  ID_CLIENTE integer,
  CST varchar(3),
  CFOP varchar(4),
  BASE_ICMS double precision,
  ALIQ_ICMS double precision,
  VALOR_ICMS double precision,
  VALOR_PIS double precision,
  VALOR_COFINS double precision,
  ID_BICO_PERDA integer,
  constraint PK_REGISTRO61 primary key (ID));
alter table REGISTRO61 add constraint FK_REGISTRO61_1 foreign key (IDPRODUTO) references PRODUTOS (ID);
create index IX_REGISTRO61_2 on REGISTRO61 (DATA_EMISSAO);
create index IX_REGISTRO61_3 on REGISTRO61 (NUM_ORDEM);
create table CONTROLEDOCECF (
  ID integer not null,
  COO integer,
  GNF integer,
  GRG integer,
  CDC integer,
  SIGLA varchar(2),
  DATA timestamp,
  HORA timestamp,
  CAIXA varchar(4),
  IDEMPRESA integer default 0 not null,
  MD5REGISTRO varchar(32),
  constraint PK_CONTROLEDOCECF primary key (ID));
create index IX_CONTROLEDOCECF_1 on CONTROLEDOCECF (DATA);
create table PAF_REGISTRO_A2 (
  ID integer not null,
  DATA_MOVIMENTO date,
  DESCRICAO varchar(25),
  COD_TIPO integer,
  VALOR numeric(15,2),
  MD5REGISTRO varchar(32),
  constraint PK_PAF_REGISTRO_A2 primary key (ID));
create index IX_PAF_REGISTRO_A2_1 on PAF_REGISTRO_A2 (DATA_MOVIMENTO);
create table NFE_XML (
  CHAVE_NFE varchar(47) not null,
  XML blob sub_type text,
  constraint PK_NFE_XML primary key (CHAVE_NFE));
create table CONFIG_POSTO (
  ID integer not null,
  TIPO_CBC integer,
  PORTA_CBC integer,
  IP_CBC varchar(50),
  BIBLIOTECA_CBC varchar(256),
  DECIMAIS_ENCERRANTE integer,
  constraint PK_CONFIG_POSTO primary key (ID));
create table TANQUES_ABASTEC (
  ID integer not null,
  TANQUE_NUMERO integer,
  ID_PRODUTO integer,
  CAPACIDADE double precision,
  constraint PK_TANQUES_ABASTEC primary key (ID));
alter table TANQUES_ABASTEC add constraint FK_TANQUES_ABASTEC_1 foreign key (ID_PRODUTO) references PRODUTOS (ID);
create table BOMBAS_ABASTEC (
  ID integer not null,
  BOMBA_NUMERO integer,
  SERIE varchar(30),
  FABRICANTE varchar(60),
  MODELO varchar(30),
  TIPO_MEDICAO integer,
  constraint PK_BOMBAS_ABASTEC primary key (ID));
create table BOMBAS_LACRES (
  ID integer not null,
  ID_BOMBA integer not null,
  NUM_LACRE varchar(20),
  DATA_APLIC timestamp,
  constraint PK_BOMBAS_LACRES primary key (ID));
create trigger TD_BOMBAS_LACRES_1 for BOMBAS_ABASTEC after delete as begin delete from BOMBAS_LACRES where ID_BOMBA = old.ID; end;
create index IX_BOMBAS_LACRES_2 on BOMBAS_LACRES (ID_BOMBA);
create table BICOS_ABASTEC (
  ID integer not null,
  BICO_CONCENTRADOR varchar(2),
  ID_TANQUE integer,
  ID_BOMBA integer,
  ATIVO varchar(1) default 'S',
  ESTOQUE_LIBERADO varchar(1) default 'N',
  PERDA_PENDENTE double precision default 0,
  constraint PK_BICOS_ABASTEC primary key (ID));
create index IX_BICOS_ABASTEC_1 on BICOS_ABASTEC (BICO_CONCENTRADOR);
create table PLACAS_ABASTEC (
  ID integer not null,
  ID_BICO integer,
  DATA timestamp,
  HORA timestamp,
  MOTIVO varchar(50),
  NOME varchar(50),
  CNPJ varchar(18),
  CPF varchar(14),
  NUM_LACRE_OUT varchar(15),
  NUM_LACRE_IN varchar(15),
  ENCERRANTE_OUT double precision,
  ENCERRANTE_IN double precision,
  VESPEB double precision,
  constraint PK_PLACAS_ABASTEC primary key (ID));
create index IX_PLACAS_ABASTEC_1 on PLACAS_ABASTEC (DATA, ID_BICO);
create table ABASTECIMENTOS (
  ID integer not null,
  NUM_BICO varchar(2),
  ID_BICO integer,
  ID_BOMBA integer,
  ID_TANQUE integer,
  IDPRODUTO integer,
  DESCRICAO varchar(50),
  DATA timestamp,
  HORA timestamp,
  DATA_ABAST timestamp,
  HORA_ABASTEC timestamp,
  ENCERRANTE double precision,
  LITROS double precision,
  PRECO_UNIT double precision,
  VALOR_TOTAL double precision,
  STATUS_ABASTEC integer,
  AUTOMATICO varchar(1),
  REMANECENTE varchar(1) default 'N',
  COO_CUPOM integer,
  NUMSERIEECF varchar(30),
  DATA_EMISSAO timestamp,
  HORA_EMISSAO timestamp,
  NOTAFISCAL_NUM varchar(10),
  MD5REGISTRO varchar(32),
  constraint PK_ABASTECIMENTOS primary key (ID));
create index IX_ABASTECIMENTOS_1 on ABASTECIMENTOS (NUM_BICO, DATA_ABAST);
create index IX_ABASTECIMENTOS_2 on ABASTECIMENTOS (DATA_ABAST);
create index IX_ABASTECIMENTOS_3 on ABASTECIMENTOS (DATA);
create index IX_ABASTECIMENTOS_4 on ABASTECIMENTOS (STATUS_ABASTEC);
create table MESAS_ABERTAS (
  ID integer not null,
  NUMERO_MESA varchar(13),
  DATA timestamp,
  HORA timestamp,
  STATUS integer default 0,
  VALOR double precision,
  CER_CONFERENCIA integer,
  COO integer,
  constraint PK_MESAS_ABERTAS primary key (ID));
create index IX_MESAS_ABERTAS_1 on MESAS_ABERTAS (DATA);
create index IX_MESAS_ABERTAS_2 on MESAS_ABERTAS (NUMERO_MESA);
create table MESAS_ITENS (
  ID integer not null,
  ID_MESA integer not null,
  ID_PRODUTO integer not null,
  QUANT double precision,
  PRECO_UNIT double precision,
  constraint PK_MESAS_ITENS primary key (ID));
alter table MESAS_ITENS add constraint FK_MESAS_ITENS_1 foreign key (ID_MESA) references MESAS_ABERTAS (ID) on delete cascade;
alter table MESAS_ITENS add constraint FK_MESAS_ITENS_2 foreign key (ID_PRODUTO) references PRODUTOS (ID);
