CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SupplierInfo ON QV_SupplierInfo (Supplier);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_VerbalDocument ON QV_VerbalDocument (Doc);
CREATE INDEX IF NOT EXISTS IX_QV_VerbalDocument_Description ON QV_VerbalDocument (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_StripCuts ON QV_StripCuts (CutCode);
CREATE INDEX IF NOT EXISTS IX_QV_StripCuts_Description ON QV_StripCuts (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_StripType ON QV_StripType (TypeCode);
CREATE INDEX IF NOT EXISTS IX_QV_StripType_Description ON QV_StripType (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Tribute ON QV_Tribute (Tribute);
CREATE INDEX IF NOT EXISTS IX_QV_Tribute_Description ON QV_Tribute (Description);
