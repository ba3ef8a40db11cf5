CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseAdminDiscounts ON QV_PurchaseAdminDiscounts (DocumentId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseOrdAdminDiscounts ON QV_PurchaseOrdAdminDiscounts (DocumentId);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleAdminDiscounts ON QV_SaleAdminDiscounts (DocumentId);
