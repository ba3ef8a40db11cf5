-- Cargo plans by identifier, their lines numbered within each plan; plans are searched by
-- number and lines by sale order.
CREATE UNIQUE INDEX IF NOT EXISTS PK_CP_CargoPlan ON CP_CargoPlan (CargoPlan_Id);
CREATE INDEX IF NOT EXISTS IX_CP_CargoPlan_No ON CP_CargoPlan (CargoPlanNo);

CREATE UNIQUE INDEX IF NOT EXISTS PK_CP_CargoPlanDetail ON CP_CargoPlanDetail (CargoPlan_Id, Line);
CREATE INDEX IF NOT EXISTS IX_CP_CargoPlanDetail_SaleOrd ON CP_CargoPlanDetail (SaleOrd_Id);
