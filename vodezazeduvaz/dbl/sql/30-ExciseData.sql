-- Excise data: one row per item, excise lines and the payment of a purchase document.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyItems ON QV_InlandDutyItems (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyDoc ON QV_InlandDutyDoc (Document_Id, Line, DocType);
-- The lines of a period, in the order the customs export numbers them.
CREATE INDEX IF NOT EXISTS IX_QV_InlandDutyDoc_PostingDate
  ON QV_InlandDutyDoc (PostingDate, Document_Id, Line);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyPayment ON QV_InlandDutyPayment (Document_Id, DocType);
