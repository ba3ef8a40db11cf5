CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_ItemSuppDiscounts ON QV_ItemSuppDiscounts (Item, Supplier, FiscalYear, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_ItemSuppAdminDiscounts ON QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_ItemSuppCommDiscounts ON QV_ItemSuppCommDiscounts (Item, Supplier, FiscalYear, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SuppCommDiscounts ON QV_SuppCommDiscounts (Supplier, FiscalYear, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SuppCommPlan ON QV_SuppCommPlan (Supplier);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SuppAgreementsDefault ON QV_SuppAgreementsDefault (Default_Id);
