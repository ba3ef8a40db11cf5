CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleDefault ON QV_SaleDefault (Default_Id);
