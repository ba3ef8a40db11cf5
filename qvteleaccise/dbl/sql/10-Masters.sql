-- The module's parameters, registers with their yearly counters, reasons, periods,
-- corrections and customer/supplier excise codes, each by the key it is read with.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_TeleAcciseDefault ON QV_TeleAcciseDefault (Default_Id);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Register ON QV_Register (RegisterType);
CREATE INDEX IF NOT EXISTS IX_QV_Register_Description ON QV_Register (Description);

-- One row per register and fiscal year: the row the register-line counter is advanced on.
CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_RegisterProtocol ON QV_RegisterProtocol (RegisterType, FiscalYear);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InlandDutyReason ON QV_InlandDutyReason (Reason);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_StripReason ON QV_StripReason (Reason);
CREATE INDEX IF NOT EXISTS IX_QV_StripReason_Description ON QV_StripReason (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_MovementReason ON QV_MovementReason (Reason);
CREATE INDEX IF NOT EXISTS IX_QV_MovementReason_Description ON QV_MovementReason (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Period ON QV_Period (Period);
CREATE INDEX IF NOT EXISTS IX_QV_Period_Description ON QV_Period (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Reformation ON QV_Reformation (IdReformation);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_CustSuppAccise ON QV_CustSuppAccise (CustSuppType, CustSupp);
