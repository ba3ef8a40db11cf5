CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_FreeLoanDefault ON QV_FreeLoanDefault (Document_Id);
