-- Lent goods through the host's storages: the inventory entry line behind each loan
-- movement, one row for the entry's first phase and one more when the entry has a second
-- storage, with the serial number of the lent good. The actions are the entry reason's stored
-- values for that phase, as text; empty when the reason is unknown. Movements made without
-- an inventory entry are not listed.
DROP VIEW IF EXISTS QV_FreeLoanStorage;
CREATE VIEW QV_FreeLoanStorage AS
WITH Phases (Fase) AS (SELECT 1 UNION ALL SELECT 2)
SELECT E.PostingDate AS DtaReg,
       E.CustSupp AS CliFor,
       E.Reason AS Causale,
       F.Fase AS Fase,
       COALESCE(CAST(CASE F.Fase WHEN 1 THEN R.Phase1InitialAction
                                 ELSE R.Phase2InitialAction END AS TEXT), '') AS AzioneIniziale,
       COALESCE(CAST(CASE F.Fase WHEN 1 THEN R.Phase1ReceivedAction
                                 ELSE R.Phase2ReceivedAction END AS TEXT), '') AS AzioneEntrata,
       COALESCE(CAST(CASE F.Fase WHEN 1 THEN R.Phase1IssuedAction
                                 ELSE R.Phase2IssuedAction END AS TEXT), '') AS AzioneUscita,
       L.Item AS Articolo,
       L.Qty AS Quantita,
       L.EntryId AS IDMovMag,
       E.DocNo AS NrDoc,
       L.UnitValue AS ValUni,
       L.Discount1 AS Sconto1,
       L.Discount2 AS Sconto2,
       L.DiscountFormula AS ScontoFormula,
       L.LineAmount AS ImpRiga,
       L.DiscountAmount AS ImpSconto,
       CASE F.Fase WHEN 1 THEN E.StoragePhase1 ELSE E.StoragePhase2 END COLLATE NOCASE AS Deposito,
       M.IdNumber AS Matricola
FROM QV_FreeLoanMoviments M
JOIN ERP_InventoryEntriesDetail L ON L.EntryId = M.EntryId AND L.Line = M.InvEntryLine
JOIN ERP_InventoryEntries E ON E.EntryId = L.EntryId
JOIN Phases F ON F.Fase = 1 OR E.StoragePhase2 <> ''
LEFT JOIN ERP_InventoryReasons R ON R.Reason = E.Reason
WHERE M.EntryId <> 0;
