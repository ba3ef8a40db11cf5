-- Purchase order lines stored before they had an identity of their own take their position as
-- it: it is the line that the documents loaded from them named until then. A line's identity
-- is one within its order; the documents' lines take it (the goods entries posted for them:
-- the inventory's script).
UPDATE ERP_PurchaseOrdDetails SET SubId = Line WHERE COALESCE(SubId, 0) = 0;
CREATE UNIQUE INDEX IF NOT EXISTS IX_ERP_PurchaseOrdDetails_SubId ON ERP_PurchaseOrdDetails (PurchaseOrdId, SubId);
UPDATE ERP_PurchaseDocDetail SET SourceOrderSubId = SourcePosition
WHERE COALESCE(SourceOrderSubId, 0) = 0 AND COALESCE(SourceOrderId, 0) <> 0;
CREATE INDEX IF NOT EXISTS IX_ERP_PurchaseDocDetail_OrderLine ON ERP_PurchaseDocDetail (SourceOrderId, SourceOrderSubId);
