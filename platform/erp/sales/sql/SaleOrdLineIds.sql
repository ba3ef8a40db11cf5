-- Order lines stored before they had an identity of their own take their position as it: it
-- is the line that what follows them (a cargo plan's line) named until then. A line's identity
-- is one within its order.
UPDATE ERP_SaleOrdDetails SET SubId = Line WHERE SubId = 0;
CREATE UNIQUE INDEX IF NOT EXISTS IX_ERP_SaleOrdDetails_SubId ON ERP_SaleOrdDetails (SaleOrdId, SubId);
