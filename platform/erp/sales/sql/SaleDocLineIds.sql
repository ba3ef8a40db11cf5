-- Sales document lines stored before they had an identity of their own take their position as
-- it, and the lines loaded from them the identity of the line their number names now. A line's
-- identity is one within its document; a line written without one (0) takes one at the
-- document's next save.
UPDATE ERP_SaleDocDetail SET SubId = Line WHERE COALESCE(SubId, 0) = 0;
CREATE UNIQUE INDEX IF NOT EXISTS IX_ERP_SaleDocDetail_SubId ON ERP_SaleDocDetail (SaleDocId, SubId) WHERE SubId <> 0;
UPDATE ERP_SaleDocDetail SET ReferenceSubId = COALESCE((SELECT s.SubId FROM ERP_SaleDocDetail s
    WHERE s.SaleDocId = ERP_SaleDocDetail.ReferenceDocId AND s.Line = ERP_SaleDocDetail.ReferenceLine), 0)
WHERE COALESCE(ReferenceSubId, 0) = 0 AND COALESCE(ReferenceDocId, 0) <> 0 AND COALESCE(ReferenceLine, 0) <> 0;
CREATE INDEX IF NOT EXISTS IX_ERP_SaleDocDetail_Reference ON ERP_SaleDocDetail (ReferenceDocId, ReferenceSubId);
