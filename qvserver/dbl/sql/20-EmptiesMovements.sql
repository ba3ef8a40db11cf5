-- Empties grids: one header per host document, its rows numbered within the document.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmptyMov ON QV_SaleEmptyMov (Document_Id, DocType);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SaleEmptyMovDetail ON QV_SaleEmptyMovDetail (Document_Id, DocType, Line);
