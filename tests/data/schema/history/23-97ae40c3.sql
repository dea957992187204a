-- version 3;
-- as in the one before: 1-160;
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
  QUITACAO_FORA_CAIXA varchar(1),
  constraint PK_CONTAS primary key (ID));
-- as in the one before: 162-200;
create table TANQUES_ABASTEC (
  ID integer not null,
  TANQUE_NUMERO integer,
  ID_PRODUTO integer,
  CAPACIDADE double precision,
  ESTOQUE_INICIAL double precision default 0,
  DATA_INICIO date,
  constraint PK_TANQUES_ABASTEC primary key (ID));
-- as in the one before: 202-225;
