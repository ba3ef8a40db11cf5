-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryEntries ON ERP_InventoryEntries (EntryId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryEntriesDetail ON ERP_InventoryEntriesDetail (EntryId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsStorageQty ON ERP_ItemsStorageQty (FiscalYear, FiscalPeriod, Item, Storage, SpecificatorType, Specificator);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryReasons ON ERP_InventoryReasons (Reason);
