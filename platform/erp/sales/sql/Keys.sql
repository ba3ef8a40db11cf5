-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocDetail ON ERP_SaleDocDetail (SaleDocId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleOrdDetails ON ERP_SaleOrdDetails (SaleOrdId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustQuotasDetail ON ERP_CustQuotasDetail (CustQuotaId, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocPymtSched ON ERP_SaleDocPymtSched (SaleDocId, InstalmentNo);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDoc ON ERP_SaleDoc (SaleDocId);
CREATE INDEX IF NOT EXISTS IX_ERP_SaleDoc_Number ON ERP_SaleDoc (DocumentType, DocNo, DocumentDate);
CREATE INDEX IF NOT EXISTS IX_ERP_SaleDoc_CustSupp ON ERP_SaleDoc (CustSuppType, CustSupp, DocumentDate);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocShipping ON ERP_SaleDocShipping (SaleDocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleDocSummary ON ERP_SaleDocSummary (SaleDocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CrossReferences ON ERP_CrossReferences (OriginDocType, OriginDocId, DerivedDocType, DerivedDocId);
CREATE INDEX IF NOT EXISTS IX_ERP_CrossReferences_Derived ON ERP_CrossReferences (DerivedDocType, DerivedDocId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SalesNumbering ON ERP_SalesNumbering (Kind, FiscalYear);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SalesOrder ON ERP_SalesOrder (SaleOrdId);
CREATE INDEX IF NOT EXISTS IX_ERP_SalesOrder_Number ON ERP_SalesOrder (OrderNo, OrderDate);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustQuotas ON ERP_CustQuotas (CustQuotaId);
CREATE INDEX IF NOT EXISTS IX_ERP_CustQuotas_Number ON ERP_CustQuotas (QuotationNo, QuotationDate);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleAreas ON ERP_SaleAreas (Area);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SaleOrdShipping ON ERP_SaleOrdShipping (SaleOrdId);
