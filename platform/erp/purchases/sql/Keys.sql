-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocDetail ON ERP_PurchaseDocDetail (PurchaseDocId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseOrdDetails ON ERP_PurchaseOrdDetails (PurchaseOrdId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocPymtSched ON ERP_PurchaseDocPymtSched (PurchaseDocId, InstalmentNo);
