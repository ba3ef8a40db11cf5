CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmpty ON QV_PurchaseEmpty (Empty, Supplier);
CREATE INDEX IF NOT EXISTS IX_QV_PurchaseEmpty_Description ON QV_PurchaseEmpty (Description);
CREATE INDEX IF NOT EXISTS IX_QV_PurchaseEmpty_Supplier ON QV_PurchaseEmpty (Supplier, Empty);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_EmptyAssociation ON QV_EmptyAssociation (Item, Supplier, UoM);
CREATE INDEX IF NOT EXISTS IX_QV_EmptyAssociation_UoM ON QV_EmptyAssociation (UoM);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmptyBOM ON QV_PurchaseEmptyBOM (EmptyBOM, Supplier);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmptyBOMDetail ON QV_PurchaseEmptyBOMDetail (EmptyBOM, Supplier, Line);
