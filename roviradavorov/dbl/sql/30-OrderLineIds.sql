-- Plan lines stored before they named their order line by its identity named it by its
-- position, which the order lines of that time took as their identity.
UPDATE CP_CargoPlanDetail SET SaleOrdSubId = Position WHERE SaleOrdSubId = 0 AND SaleOrd_Id <> 0;
CREATE INDEX IF NOT EXISTS IX_CP_CargoPlanDetail_OrderLine ON CP_CargoPlanDetail (SaleOrd_Id, SaleOrdSubId);
