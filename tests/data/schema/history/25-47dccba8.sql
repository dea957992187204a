-- version 5;
-- as in the one before: 1-46;
create generator SALDOS_APURACAO_ID;
-- as in the one before: 47-199;
create table SALDOS_APURACAO (
  ID integer not null,
  IDEMPRESA integer default 0 not null,
  DT_INI date,
  DT_FIN date,
  TRIBUTO varchar(4) default '' not null,
  UF varchar(2),
  SALDO_CREDOR numeric(15,2),
  constraint PK_SALDOS_APURACAO primary key (ID));
create index IX_SALDOS_APURACAO_1 on SALDOS_APURACAO (IDEMPRESA, DT_FIN);
-- as in the one before: 200-225;
