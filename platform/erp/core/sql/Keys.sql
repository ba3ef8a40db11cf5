-- The records create the tables and their columns; only the keys are written here.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSuppBranches ON ERP_CustSuppBranches (CustSuppType, CustSupp, Branch);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSuppSupplierOptions ON ERP_CustSuppSupplierOptions (CustSuppType, CustSupp);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSupp ON ERP_CustSupp (CustSuppType, CustSupp);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustSuppCustomerOptions ON ERP_CustSuppCustomerOptions (CustSuppType, CustSupp);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Storages ON ERP_Storages (Storage);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_SalesPeople ON ERP_SalesPeople (Salesperson);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CompanyFiscalYears ON ERP_CompanyFiscalYears (FiscalYear);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_ChartOfAccounts ON ERP_ChartOfAccounts (Account);
-- One row; its name keys it, so that the table has a key like every host table.
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_Company ON ERP_Company (CompanyName);
CREATE INDEX IF NOT EXISTS IX_ERP_CustSupp_CompanyName ON ERP_CustSupp (CustSuppType, CompanyName);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CurrencyFixings ON ERP_CurrencyFixings (Currency, FixingDate);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_PaymentTerms ON ERP_PaymentTerms (Payment);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_AccountingTemplates ON ERP_AccountingTemplates (Template);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_CustomerCategories ON ERP_CustomerCategories (Category);
CREATE UNIQUE INDEX IF NOT EXISTS PK_ERP_TaxJournals ON ERP_TaxJournals (TaxJournal);
