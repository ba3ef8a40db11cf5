-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocDetail ON ERP_PurchaseDocDetail (PurchaseDocId, Line);
