-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocDetail ON ERP_PurchaseDocDetail (PurchaseDocId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseOrdDetails ON ERP_PurchaseOrdDetails (PurchaseOrdId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocPymtSched ON ERP_PurchaseDocPymtSched (PurchaseDocId, InstalmentNo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDoc ON ERP_PurchaseDoc (PurchaseDocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocShipping ON ERP_PurchaseDocShipping (PurchaseDocId);
-- Lines by item and date: the costs of an item read its bills of lading of a year.
CREATE INDEX IF NOT EXISTS IX_ERP_PurchaseDocDetail_Item ON ERP_PurchaseDocDetail (Item, DocumentType, DocumentDate);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseDocSummary ON ERP_PurchaseDocSummary (PurchaseDocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PurchaseOrder ON ERP_PurchaseOrder (PurchaseOrdId);
