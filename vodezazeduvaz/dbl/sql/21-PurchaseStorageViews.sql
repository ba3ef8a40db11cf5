-- Containers' balance by storage on the purchase side. Column names are those of the host
-- records the view record asks at binding (ERP_ItemsStorageQty, ERP_Item for the
-- description). Only supplier specificators (103:1) are listed. Having no period column, the
-- view shows for each year, item, storage and supplier the row of the latest fiscal period,
-- whose quantities hold the balance reached. An item missing from the item master shows an
-- empty description.
DROP VIEW IF EXISTS QV_PurchaseEmptyStorage;
CREATE VIEW QV_PurchaseEmptyStorage AS
SELECT S.FiscalYear AS FiscalYear,
       S.Item AS Item,
       COALESCE(I.Description, '') COLLATE NOCASE AS Description,
       S.Storage AS Storage,
       S.Specificator AS Specificator,
       S.InventoryQty AS InventoryQty,
       S.DeliveredQty AS DeliveredQty,
       S.ReturnedQty AS ReturnedQty,
       S.AdjustmentQty AS AdjustmentQty,
       S.InventoryQty + S.DeliveredQty - S.ReturnedQty AS BalanceQty
FROM ERP_ItemsStorageQty S
LEFT JOIN ERP_Item I ON I.Item = S.Item
WHERE S.SpecificatorType = 6750209
  AND S.FiscalPeriod = (SELECT MAX(P.FiscalPeriod)
                        FROM ERP_ItemsStorageQty P
                        WHERE P.FiscalYear = S.FiscalYear
                          AND P.Item = S.Item
                          AND P.Storage = S.Storage
                          AND P.SpecificatorType = S.SpecificatorType
                          AND P.Specificator = S.Specificator);

-- Inventory entry lines of the empties moved for suppliers: the lines of the entries that
-- the purchase empties grids posted (their delivery, return and one-way entries), one row
-- per line for the first phase and one more when the entry has a second storage. The
-- actions are the entry reason's stored values for that phase, as text; empty when the
-- reason is unknown.
DROP VIEW IF EXISTS QV_EmtpySupplierStorage;
CREATE VIEW QV_EmtpySupplierStorage AS
WITH Posted (EntryId) AS (
    SELECT Delivery_Id FROM QV_PurchaseEmptyMov WHERE Delivery_Id <> 0
    UNION SELECT Return_Id FROM QV_PurchaseEmptyMov WHERE Return_Id <> 0
    UNION SELECT OneWay_Id FROM QV_PurchaseEmptyMov WHERE OneWay_Id <> 0),
Phases (Fase) AS (SELECT 1 UNION ALL SELECT 2)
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
       CASE F.Fase WHEN 1 THEN E.StoragePhase1 ELSE E.StoragePhase2 END COLLATE NOCASE AS Deposito
FROM Posted P
JOIN ERP_InventoryEntries E ON E.EntryId = P.EntryId
JOIN ERP_InventoryEntriesDetail L ON L.EntryId = E.EntryId
JOIN Phases F ON F.Fase = 1 OR E.StoragePhase2 <> ''
LEFT JOIN ERP_InventoryReasons R ON R.Reason = E.Reason;
