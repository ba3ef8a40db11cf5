-- Empties stock by storage. Column names are those of the host records the view record asks
-- at binding (ERP_ItemsStorageQty, and ERP_Item for the description). Every storage row is
-- listed, whatever the specificator type: the sales side filters it by customer, the
-- purchase side by supplier. An item missing from the item master shows an empty description.
DROP VIEW IF EXISTS QV_SaleEmptyStorage;
CREATE VIEW QV_SaleEmptyStorage AS
SELECT S.FiscalYear AS FiscalYear,
       S.FiscalPeriod AS FiscalPeriod,
       S.Item AS Item,
       COALESCE(I.Description, '') COLLATE NOCASE AS Description,
       S.Storage AS Storage,
       S.Specificator AS Specificator,
       S.InventoryQty AS InventoryQty,
       S.DeliveredQty AS DeliveredQty,
       S.ReturnedQty AS ReturnedQty,
       S.AdjustmentQty AS AdjustmentQty,
       S.InventoryQty + S.DeliveredQty - S.ReturnedQty AS BalanceQty
FROM ERP_ItemsStorageQty S
LEFT JOIN ERP_Item I ON I.Item = S.Item;
