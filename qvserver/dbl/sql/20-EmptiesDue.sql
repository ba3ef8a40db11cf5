-- The empties postings that committed sales documents still owe: a mark and the stock moves,
-- by document.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmptyDue ON QV_SaleEmptyDue (Document_Id, Line);
