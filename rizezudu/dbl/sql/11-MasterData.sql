CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_FreeLoanItems ON QV_FreeLoanItems (Item);
CREATE INDEX IF NOT EXISTS IX_QV_FreeLoanItems_Description ON QV_FreeLoanItems (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_InterventionItems ON QV_InterventionItems (Item, Line);
CREATE INDEX IF NOT EXISTS IX_QV_InterventionItems_Intervention
    ON QV_InterventionItems (Item, Intervention, Interval);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Interventions ON QV_Interventions (Intervention);
CREATE INDEX IF NOT EXISTS IX_QV_Interventions_Description ON QV_Interventions (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_Technicians ON QV_Technicians (Technician);
CREATE INDEX IF NOT EXISTS IX_QV_Technicians_Name ON QV_Technicians (Name);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_TechnicianCosts
    ON QV_TechnicianCosts (Technician, StartingDate);
