-- The last line each register gave in each year: the numbers the customs run wrote into the
-- excise lines of documents (register and discharge lines) and into the stamped lines of
-- inventory entries, by the register of their reason and the year of their date. A yearly
-- counter below it would give those numbers again, so no write may bring it there, whoever
-- makes it (the registers' window, a batch, an import); the window says the number first. A
-- counter that some earlier write left below may still be raised, by the run or by hand.
DROP VIEW IF EXISTS QV_RegisterLinesGiven;
CREATE VIEW QV_RegisterLinesGiven AS
SELECT R.RegisterType AS RegisterType,
       CAST(substr(D.PostingDate, 1, 4) AS INTEGER) AS FiscalYear,
       MAX(MAX(D.RegisterLine, D.DischargeLine)) AS LastLine
FROM QV_InlandDutyDoc D JOIN QV_InlandDutyReason R ON R.Reason = D.Reason
WHERE D.RegisterLine > 0 OR D.DischargeLine > 0
GROUP BY R.RegisterType, CAST(substr(D.PostingDate, 1, 4) AS INTEGER)
UNION ALL
SELECT R.RegisterType AS RegisterType,
       CAST(substr(E.PostingDate, 1, 4) AS INTEGER) AS FiscalYear,
       MAX(L.QV_RegisterLine) AS LastLine
FROM ERP_InventoryEntriesDetail L
     JOIN ERP_InventoryEntries E ON E.EntryId = L.EntryId
     JOIN QV_InlandDutyReason R ON R.Reason = E.Reason
WHERE L.QV_RegisterLine > 0
GROUP BY R.RegisterType, CAST(substr(E.PostingDate, 1, 4) AS INTEGER);

DROP TRIGGER IF EXISTS QV_RegisterProtocol_LinesGivenInsert;
CREATE TRIGGER QV_RegisterProtocol_LinesGivenInsert BEFORE INSERT ON QV_RegisterProtocol
WHEN NEW.RegisterLine < (SELECT MAX(G.LastLine) FROM QV_RegisterLinesGiven G
                         WHERE G.RegisterType = NEW.RegisterType
                           AND G.FiscalYear = NEW.FiscalYear)
BEGIN
    SELECT RAISE(ABORT, 'QV_RegisterProtocol.RegisterLine: below the last line the register gave that year');
END;

DROP TRIGGER IF EXISTS QV_RegisterProtocol_LinesGivenUpdate;
CREATE TRIGGER QV_RegisterProtocol_LinesGivenUpdate
BEFORE UPDATE OF RegisterType, FiscalYear, RegisterLine ON QV_RegisterProtocol
WHEN (NEW.RegisterLine < OLD.RegisterLine OR NEW.RegisterType <> OLD.RegisterType
      OR NEW.FiscalYear <> OLD.FiscalYear)
 AND NEW.RegisterLine < (SELECT MAX(G.LastLine) FROM QV_RegisterLinesGiven G
                         WHERE G.RegisterType = NEW.RegisterType
                           AND G.FiscalYear = NEW.FiscalYear)
BEGIN
    SELECT RAISE(ABORT, 'QV_RegisterProtocol.RegisterLine: below the last line the register gave that year');
END;
