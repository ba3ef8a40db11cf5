-- Purchase empties grids: one header per host purchase document, its lines numbered within it.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmptyMov ON QV_PurchaseEmptyMov (Document_Id, DocType);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmptyMovDetail ON QV_PurchaseEmptyMovDetail (Document_Id, DocType, Line);
