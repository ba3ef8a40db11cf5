CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseDefault ON QV_PurchaseDefault (Default_Id);
