CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmpty ON QV_SaleEmpty (Empty);
CREATE INDEX IF NOT EXISTS IX_QV_SaleEmpty_Description ON QV_SaleEmpty (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmptyBOM ON QV_SaleEmptyBOM (EmptyBOM);
CREATE INDEX IF NOT EXISTS IX_QV_SaleEmptyBOM_Description ON QV_SaleEmptyBOM (Description);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmptyBOMDetail ON QV_SaleEmptyBOMDetail (EmptyBOM, Line);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_EmptyCustomer ON QV_EmptyCustomer (CustSuppType, Customer, Empty);
