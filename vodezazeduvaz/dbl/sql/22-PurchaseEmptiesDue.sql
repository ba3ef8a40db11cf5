-- The empties postings that committed purchase documents and returns to suppliers still owe.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_PurchaseEmptyDue ON QV_PurchaseEmptyDue (Document_Id, DocType);
