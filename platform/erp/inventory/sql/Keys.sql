-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryEntriesDetail ON ERP_InventoryEntriesDetail (EntryId, Line);
