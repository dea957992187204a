-- version 1;
-- as in the one before: 1-209;
create descending index IX_ABASTECIMENTOS_2 on ABASTECIMENTOS (NUM_BICO, DATA_ABAST);
create index IX_ABASTECIMENTOS_3 on ABASTECIMENTOS (DATA_ABAST);
create index IX_ABASTECIMENTOS_4 on ABASTECIMENTOS (DATA);
create index IX_ABASTECIMENTOS_5 on ABASTECIMENTOS (STATUS_ABASTEC);
-- as in the one before: 213-218;
