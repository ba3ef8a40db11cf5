-- The lines of a plan valid on a date, as a document's line reads them: found and read from the
-- index alone, without a look into the table for each line.
CREATE INDEX IF NOT EXISTS IX_QV_ItemSuppDiscounts_Valid ON QV_ItemSuppDiscounts (Item, Supplier, FiscalYear, IsDisabled, Startingdate, Line, DiscountType, DiscountValue, Endingdate);
CREATE INDEX IF NOT EXISTS IX_QV_ItemSuppAdminDiscounts_Valid ON QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, IsDisabled, Startingdate, Line, DiscountType, DiscountValue, Endingdate);
CREATE INDEX IF NOT EXISTS IX_QV_ItemSuppCommDiscounts_Valid ON QV_ItemSuppCommDiscounts (Item, Supplier, FiscalYear, IsDisabled, Startingdate, Line, DiscountType, DiscountValue, Endingdate);
CREATE INDEX IF NOT EXISTS IX_QV_SuppCommDiscounts_Valid ON QV_SuppCommDiscounts (Supplier, FiscalYear, IsDisabled, Startingdate, Line, DiscountType, DiscountValue, Endingdate);
