-- version 1;
-- as in the one before: 1-175;
create table BANCOS (
  ID integer not null,
  NUMERO_BANCO varchar(5),
  DIGITO_NUMERO_BANCO varchar(1),
  NOME_BANCO varchar(50),
  NOME_AGENCIA varchar(50),
  NUMERO_AGENCIA varchar(10),
  DIGITO_AGENCIA varchar(2),
  NUMERO_CONTA varchar(20),
  DIGITO_CONTA varchar(1),
  CIADE_AGENCIA varchar(20),
  UF_AGENCIA varchar(2),
  NOSSO_NUMERO integer,
  CEDENTE varchar(50),
  COD_CEDENTE varchar(20),
  MODALIDADE varchar(3),
  CONVENIO varchar(20),
  COD_TRANSMISSAO varchar(20),
  TIPO_COBRANCA integer,
  LAYOUT_REMESSA varchar(5),
  constraint PK_BANCOS primary key (ID));
-- as in the one before: 177-219;
