-- The records create the tables and their columns; only keys and indexes are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryEntries ON ERP_InventoryEntries (EntryId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryEntriesDetail ON ERP_InventoryEntriesDetail (EntryId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ItemsStorageQty ON ERP_ItemsStorageQty (FiscalYear, FiscalPeriod, Item, Storage, SpecificatorType, Specificator);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryReasons ON ERP_InventoryReasons (Reason);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Lots ON ERP_Lots (Item, Lot);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_InventoryClosings ON ERP_InventoryClosings (FiscalYear);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_LotsStoragesQty ON ERP_LotsStoragesQty (FiscalYear, FiscalPeriod, Item, Lot, Storage);
-- Entries by document date (on-hand to a date) and lines by item (their movements).
CREATE INDEX IF NOT EXISTS IX_ERP_InventoryEntries_DocumentDate ON ERP_InventoryEntries (DocumentDate);
CREATE INDEX IF NOT EXISTS IX_ERP_InventoryEntriesDetail_Item ON ERP_InventoryEntriesDetail (Item, EntryId);
