-- Excise data: one row per item, excise lines and the payment of a purchase document.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyItems ON QV_InlandDutyItems (Item);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyDoc ON QV_InlandDutyDoc (Document_Id, Line, DocType);
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyPayment ON QV_InlandDutyPayment (Document_Id, DocType);
