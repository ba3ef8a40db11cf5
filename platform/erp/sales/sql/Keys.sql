-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocDetail ON ERP_SaleDocDetail (SaleDocId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleOrdDetails ON ERP_SaleOrdDetails (SaleOrdId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustQuotasDetail ON ERP_CustQuotasDetail (CustQuotaId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocPymtSched ON ERP_SaleDocPymtSched (SaleDocId, InstalmentNo);
