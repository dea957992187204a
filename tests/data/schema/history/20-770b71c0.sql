-- version 2;
-- as in the one before: 1-200;
create table TANQUES_ABASTEC (
  ID integer not null,
  TANQUE_NUMERO integer,
  ID_PRODUTO integer,
  CAPACIDADE double precision,
  ESTOQUE_INICIAL double precision default 0,
  DATA_INICIO date,
  constraint PK_TANQUES_ABASTEC primary key (ID));
-- as in the one before: 202-225;
