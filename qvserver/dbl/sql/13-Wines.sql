CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Wines ON QV_Wines (Item);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_WineCodes ON QV_WineCodes (WineCode);
CREATE INDEX IF NOT EXISTS IX_QV_WineCodes_Description ON QV_WineCodes (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Denomination ON QV_Denomination (Denomination);
CREATE INDEX IF NOT EXISTS IX_QV_Denomination_Description ON QV_Denomination (Description);
