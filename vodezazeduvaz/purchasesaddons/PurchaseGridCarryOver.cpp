/*
 * Brings over what the user entered on a source document's grid in two passes. The first adds the
 * typed quantities of the source's automatic rows to this grid's automatic rows of the same
 * container, the second appends the source's manual rows. Rows are reloaded between the passes,
 * and the second numbers its lines from the row count read at that point. Each pass reads the
 * source rows from the database and does nothing without a host document or grid rows.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseGridCarryOver.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;

void PurchaseGridCarryOver::CarryOver(CDGrigliaVuotiAcq::SeldocumentType kind,
                                      const DataLng& sourceId, const DataEnum& sourceType) {
    AddTypedQuantities(kind, sourceType, sourceId);
    m_Grid.ReloadRows();
    // A lone row without a container goes before the row count is read below, so that it takes no
    // line number ahead of the appended rows.
    if (m_Grid.GetRowCount() == 1 && m_Grid.GetGrigliaVuotiAcqDetail(0)->Empty.IsEmpty())
        m_Grid.GetDBTRighe()->DeleteRecord(0);
    InsertManualRows(kind, m_Grid.GetRowCount(), sourceId, sourceType, m_Grid.RitornaDocument_Id(),
                     m_Grid.RitornaDocType(), m_Grid.RitornaDocNumber(), m_Grid.RitornaDocDate());
}

// Each source row goes to the first automatic row with its container, and one without a match is
// passed over. Quantities are added to what the row already holds, so source rows sharing a
// container accumulate, and a second run would count them twice.
void PurchaseGridCarryOver::AddTypedQuantities(CDGrigliaVuotiAcq::SeldocumentType kind,
                                               const DataEnum& sourceType,
                                               const DataLng& sourceId) {
    if (!m_Grid.GetServerDocument() || !m_Grid.GetDBTRighe()) return;
    TGrigliaVuotiAcqDetail source;
    // The table is bound to `source`: its fields name the columns here and hold the current row's
    // values once the loop moves.
    SqlTable table(&source, m_Grid.GetServerDocument()->GetUpdatableSqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P1");
    table.AddFilterParam(source.IsAutomatic, "P2");
    table.AddFilterParam(source.DocType, "P4");
    table.AddSortColumn(source.Document_Id);
    table.AddSortColumn(source.DocType);
    table.AddSortColumn(source.Empty);
    table.SetParamValue("P1", sourceId);
    // Automatic rows only; `InsertManualRows` asks for the opposite value, so no source row is
    // carried over by both passes.
    table.SetParamValue("P2", DataBool(true));
    table.SetParamValue("P4", sourceType);
    table.Query();
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        for (int i = 0; i < m_Grid.GetRowCount(); ++i) {
            TGrigliaVuotiAcqDetail* row = m_Grid.GetGrigliaVuotiAcqDetail(i);
            if (!row || !row->IsAutomatic || !(row->Empty == source.Empty)) continue;
            // For example, a source row with 5 delivered and 2 returned by hand adds 5 to returned
            // and 2 to delivered when the sides swap, and 2 to returned and 5 to delivered
            // otherwise.
            const bool swap = kind == CDGrigliaVuotiAcq::SelImportazioneFattureAcq;
            row->ManualReturnedQty = row->ManualReturnedQty +
                                     (swap ? source.ManualDeliveredQty : source.ManualReturnedQty);
            row->ManualDeliveredQty = row->ManualDeliveredQty +
                                      (swap ? source.ManualReturnedQty : source.ManualDeliveredQty);
            // The date is replaced, not merged: with several source rows for one container the
            // last one read decides.
            row->ReturnDate = source.ReturnDate;
            // Called once both quantities are in place, so the handler sees the final pair.
            m_Grid.DoQuantityVuotiChanged(row);
            // Without this stop a second row of the same container would receive the same
            // quantities again.
            break;
        }
    }
    table.Close();
}

// Copies values and tax amounts as the source stored them, with no lookup in the supplier's
// master; only the document's id, type, number and date come from the target.
void PurchaseGridCarryOver::InsertManualRows(CDGrigliaVuotiAcq::SeldocumentType kind, int position,
                                             const DataLng& sourceId, const DataEnum& sourceType,
                                             const DataLng& targetId, const DataEnum& targetType,
                                             const DataStr& targetNumber,
                                             const DataDate& targetDate) {
    if (!m_Grid.GetServerDocument() || !m_Grid.GetDBTRighe()) return;
    TGrigliaVuotiAcqDetail source;
    SqlTable table(&source, m_Grid.GetServerDocument()->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P8");
    table.AddFilterParam(source.DocType, "P10");
    table.AddFilterParam(source.IsAutomatic, "P9");
    table.AddSortColumn(source.Line);
    table.SetParamValue("P8", sourceId);
    table.SetParamValue("P10", sourceType);
    table.SetParamValue("P9", DataBool(false));
    table.Query();
    const bool swap = kind == CDGrigliaVuotiAcq::SelImportazioneFattureAcq;
    int k = 0;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext(), ++k) {
        auto* row = dynamic_cast<TGrigliaVuotiAcqDetail*>(m_Grid.GetDBTRighe()->AddRecord());
        if (!TB_ASSERT(row, "PurchaseGridCarryOver")) continue;
        row->IsAutomatic = false;
        row->Document_Id = targetId;
        row->Line = position + 1 + k;
        row->Supplier = source.Supplier;
        row->Empty = source.Empty;
        row->DocNo = targetNumber;
        row->DocType = targetType;
        row->DocDate = targetDate;
        row->Description = source.Description;
        row->MarketListValue = source.MarketListValue;
        row->DepositValue = source.DepositValue;
        row->MarketListTaxAmount = source.MarketListTaxAmount;
        row->DepositTaxAmount = source.DepositTaxAmount;
        row->IsOneWay = source.IsOneWay;
        row->IsDeposit = source.IsDeposit;
        // The flags travel with the values because a later rebuild takes an untyped value from the
        // supplier's master again and keeps a typed one.
        row->DepositValueTyped = source.DepositValueTyped;
        row->MarketListValueTyped = source.MarketListValueTyped;
        // The automatic, manual and total pairs change sides together, so the totals agree with
        // their parts as they did on the source without being added up again.
        row->DeliveredQty = swap ? source.ReturnedQty : source.DeliveredQty;
        row->ReturnedQty = swap ? source.DeliveredQty : source.ReturnedQty;
        row->ManualDeliveredQty = swap ? source.ManualReturnedQty : source.ManualDeliveredQty;
        row->ManualReturnedQty = swap ? source.ManualDeliveredQty : source.ManualReturnedQty;
        row->TotalDeliveredQty = swap ? source.TotalReturnedQty : source.TotalDeliveredQty;
        row->TotalReturnedQty = swap ? source.TotalDeliveredQty : source.TotalReturnedQty;
        row->SetStorable(true);
    }
    table.Close();
}

}  // namespace cratespurchaseshooks
