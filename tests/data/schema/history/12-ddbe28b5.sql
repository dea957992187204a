-- version 1;
-- as in the one before: 1-108;
create index IX_PRODUTOS_5 on PRODUTOS computed by (DESCRICAO collate UNICODE);
-- as in the one before: 109-219;
