-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSuppBranches ON ERP_CustSuppBranches (CustSuppType, CustSupp, Branch);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSuppSupplierOptions ON ERP_CustSuppSupplierOptions (CustSuppType, CustSupp);
