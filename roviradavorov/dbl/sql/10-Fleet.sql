-- Fleet master data: one row per code; the lines of a vehicle numbered within it.
CREATE UNIQUE INDEX IF NOT EXISTS PK_VE_Vehicles ON VE_Vehicles (Vehicle);
CREATE INDEX IF NOT EXISTS IX_VE_Vehicles_Description ON VE_Vehicles (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_VE_Drivers ON VE_Drivers (Driver);
CREATE INDEX IF NOT EXISTS IX_VE_Drivers_Description ON VE_Drivers (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_VE_Expirations ON VE_Expirations (Expiration);
CREATE INDEX IF NOT EXISTS IX_VE_Expirations_Description ON VE_Expirations (Description);

CREATE UNIQUE INDEX IF NOT EXISTS PK_VE_VehicleExpirations ON VE_VehicleExpirations (Vehicle, Line);
CREATE INDEX IF NOT EXISTS IX_VE_VehicleExpirations_Date ON VE_VehicleExpirations (ExpirationDate);

CREATE UNIQUE INDEX IF NOT EXISTS PK_CP_Turns ON CP_Turns (VehicleTurn);
CREATE INDEX IF NOT EXISTS IX_CP_Turns_Description ON CP_Turns (Description);

-- A vehicle may list the same turn on two lines: the key is the line, and the turn is searched
-- through its own index.
CREATE UNIQUE INDEX IF NOT EXISTS PK_CP_VehicleTurns ON CP_VehicleTurns (Vehicle, Line);
CREATE INDEX IF NOT EXISTS IX_CP_VehicleTurns_Turn ON CP_VehicleTurns (VehicleTurn, Vehicle);
