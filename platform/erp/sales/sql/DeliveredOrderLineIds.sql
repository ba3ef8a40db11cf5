-- Lines that delivered an order line before they named it by its identity take the identity
-- of the order line their number names now (the goods entries posted for them: the inventory's
-- script).
UPDATE ERP_SaleDocDetail SET SaleOrdSubId = COALESCE((SELECT o.SubId FROM ERP_SaleOrdDetails o
    WHERE o.SaleOrdId = ERP_SaleDocDetail.SaleOrdId AND o.Line = ERP_SaleDocDetail.SaleOrdLine), 0)
WHERE COALESCE(SaleOrdSubId, 0) = 0 AND COALESCE(SaleOrdId, 0) <> 0;
CREATE INDEX IF NOT EXISTS IX_ERP_SaleDocDetail_OrderLine ON ERP_SaleDocDetail (SaleOrdId, SaleOrdSubId);
