CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_DepositControl ON QV_DepositControl (Customer, FiscalYear);
CREATE INDEX IF NOT EXISTS IX_QV_DepositControl_Document ON QV_DepositControl (Document_Id, DocType);
