CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_BranchPlants ON QV_BranchPlants (CustomerBranch);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_FreeLoanMoviments
    ON QV_FreeLoanMoviments (CustomerBranch, Line);
CREATE INDEX IF NOT EXISTS IX_QV_FreeLoanMoviments_Sell
    ON QV_FreeLoanMoviments (SellId, SellLine, FreeLoanAction);
CREATE INDEX IF NOT EXISTS IX_QV_FreeLoanMoviments_Entry
    ON QV_FreeLoanMoviments (EntryId, InvEntryLine);
CREATE INDEX IF NOT EXISTS IX_QV_FreeLoanMoviments_Item ON QV_FreeLoanMoviments (Item);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_BranchProducts ON QV_BranchProducts (CustomerBranch, Line);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_BranchInterventions
    ON QV_BranchInterventions (CustomerBranch, Line);
CREATE INDEX IF NOT EXISTS IX_QV_BranchInterventions_InterventionId
    ON QV_BranchInterventions (InterventionId);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_BranchAvailability
    ON QV_BranchAvailability (CustomerBranch, Line);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_FreeLoanMovBranch ON QV_FreeLoanMovBranch (Document_Id);

CREATE UNIQUE INDEX IF NOT EXISTS PK_QV_SimHoursTechnicians
    ON QV_SimHoursTechnicians (Technician, Month, Year);

-- The branch key joins the customer and branch codes with no separator, so customer "AB"
-- with branch "C" and customer "A" with branch "BC" share the key "ABC". The customer and
-- branch that first use a key in a plants header or a loan movement keep it: a header or a
-- movement of another customer or branch under that key is refused, so that the lent goods
-- of two customers never mix under one key. The detail rows of the plants are copied from
-- their header. Since every movement of a key has the one owner, the first movement found
-- speaks for all of them: the check reads one row, not every movement of the branch.
DROP TRIGGER IF EXISTS QV_BranchPlants_KeyOwnerInsert;
CREATE TRIGGER QV_BranchPlants_KeyOwnerInsert BEFORE INSERT ON QV_BranchPlants
WHEN EXISTS (SELECT 1 FROM QV_BranchPlants P
             WHERE P.CustomerBranch = NEW.CustomerBranch
               AND (P.Customer <> NEW.Customer OR P.Branch <> NEW.Branch))
  OR EXISTS (SELECT 1 FROM (SELECT Customer, Branch FROM QV_FreeLoanMoviments
                             WHERE CustomerBranch = NEW.CustomerBranch LIMIT 1) M
             WHERE M.Customer <> NEW.Customer OR M.Branch <> NEW.Branch)
BEGIN
    SELECT RAISE(ABORT, 'QV_BranchPlants: the branch key belongs to another customer or branch');
END;

DROP TRIGGER IF EXISTS QV_BranchPlants_KeyOwnerUpdate;
CREATE TRIGGER QV_BranchPlants_KeyOwnerUpdate
BEFORE UPDATE OF CustomerBranch, Customer, Branch ON QV_BranchPlants
WHEN EXISTS (SELECT 1 FROM QV_BranchPlants P
             WHERE P.CustomerBranch = NEW.CustomerBranch AND P.rowid <> OLD.rowid
               AND (P.Customer <> NEW.Customer OR P.Branch <> NEW.Branch))
  OR EXISTS (SELECT 1 FROM (SELECT Customer, Branch FROM QV_FreeLoanMoviments
                             WHERE CustomerBranch = NEW.CustomerBranch LIMIT 1) M
             WHERE M.Customer <> NEW.Customer OR M.Branch <> NEW.Branch)
BEGIN
    SELECT RAISE(ABORT, 'QV_BranchPlants: the branch key belongs to another customer or branch');
END;

DROP TRIGGER IF EXISTS QV_FreeLoanMoviments_KeyOwnerInsert;
CREATE TRIGGER QV_FreeLoanMoviments_KeyOwnerInsert BEFORE INSERT ON QV_FreeLoanMoviments
WHEN EXISTS (SELECT 1 FROM QV_BranchPlants P
             WHERE P.CustomerBranch = NEW.CustomerBranch
               AND (P.Customer <> NEW.Customer OR P.Branch <> NEW.Branch))
  OR EXISTS (SELECT 1 FROM (SELECT Customer, Branch FROM QV_FreeLoanMoviments
                             WHERE CustomerBranch = NEW.CustomerBranch LIMIT 1) M
             WHERE M.Customer <> NEW.Customer OR M.Branch <> NEW.Branch)
BEGIN
    SELECT RAISE(ABORT,
                 'QV_FreeLoanMoviments: the branch key belongs to another customer or branch');
END;

DROP TRIGGER IF EXISTS QV_FreeLoanMoviments_KeyOwnerUpdate;
CREATE TRIGGER QV_FreeLoanMoviments_KeyOwnerUpdate
BEFORE UPDATE OF CustomerBranch, Customer, Branch ON QV_FreeLoanMoviments
WHEN EXISTS (SELECT 1 FROM QV_BranchPlants P
             WHERE P.CustomerBranch = NEW.CustomerBranch
               AND (P.Customer <> NEW.Customer OR P.Branch <> NEW.Branch))
  OR EXISTS (SELECT 1 FROM (SELECT Customer, Branch FROM QV_FreeLoanMoviments
                             WHERE CustomerBranch = NEW.CustomerBranch AND rowid <> OLD.rowid
                             LIMIT 1) M
             WHERE M.Customer <> NEW.Customer OR M.Branch <> NEW.Branch)
BEGIN
    SELECT RAISE(ABORT,
                 'QV_FreeLoanMoviments: the branch key belongs to another customer or branch');
END;
