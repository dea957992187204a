-- version 1;
-- as in the one before: 1-156;
create unique index IX_ORD_SERVICO_2 on ORD_SERVICO computed by (IDEMPRESA || '/' || RPS_NFSE);
-- as in the one before: 157-220;
