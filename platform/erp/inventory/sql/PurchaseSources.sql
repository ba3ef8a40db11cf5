-- Lines posted from a purchase document (types 150:x) before their own columns named it as a
-- sales line: moved to the purchase columns, so that no sales line of the same number is taken
-- for their source.
UPDATE ERP_InventoryEntriesDetail
   SET PurchaseDocId = SaleDocId, PurchaseDocLine = SaleDocLine, PurchaseDocType = SaleDocType,
       SaleDocId = 0, SaleDocLine = 0, SaleDocType = 0
 WHERE SaleDocType BETWEEN 9830400 AND 9895935;
