CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_CustomerInfo ON QV_CustomerInfo (CustSuppType, Customer);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_ActiveDoc ON QV_ActiveDoc (Customer);
CREATE INDEX IF NOT EXISTS IX_QV_ActiveDoc_CompName ON QV_ActiveDoc (CompName);
