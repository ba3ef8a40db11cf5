-- Entry lines posted from an order's line before they named it by its identity: an order line's
-- identity was its number when order lines took one, and the numbers the entries show are those
-- their documents' lines showed, so the number stands for the identity.
UPDATE ERP_InventoryEntriesDetail SET SaleOrdSubId = SaleOrdLine
WHERE COALESCE(SaleOrdSubId, 0) = 0 AND COALESCE(SaleOrdId, 0) <> 0;
UPDATE ERP_InventoryEntriesDetail SET PurchaseOrdSubId = PurchaseOrdLine
WHERE COALESCE(PurchaseOrdSubId, 0) = 0 AND COALESCE(PurchaseOrdId, 0) <> 0;
