// What the user typed on the grid of the document this one was loaded from, carried over.
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

#include <initializer_list>
#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/ComparableContainerReader.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/ItemBaseUnitReader.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

namespace cratespurchaseshooks {

using cratestables::TAnagraficaVuotiAcq;
using cratestables::TGrigliaVuotiAcq;
using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using hubparts::VuotiManualiArrayElem;

// Carry-over from the document this one was loaded from.

void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind) {
    // Filled in by SourceOf, whose base version leaves them untouched and returns false, so a
    // derived grid that doesn't override it carries nothing over through this overload.
    DataLng sourceId;
    DataEnum sourceType;
    if (!SourceOf(kind, sourceId, sourceType)) return;
    RiportaVuotiManuali(kind, sourceId, sourceType);
}

// Works in two passes because the two sorts of row travel differently. Automatic rows already
// exist here from this document's own lines, so only their manual quantities and return date are
// merged in. Rows kept by hand have no counterpart here and are appended whole. The merge adds to
// what the rows hold, so running it twice for one source counts its quantities twice.
void CDGrigliaVuotiAcq::RiportaVuotiManuali(SeldocumentType kind, const DataLng& sourceId,
                                            const DataEnum& sourceType) {
    RiportaResiDaImportazione(kind, sourceType, sourceId);
    ReloadRows();
    if (GetRowCount() == 1 && GetGrigliaVuotiAcqDetail(0)->Empty.IsEmpty())
        m_pDBTRighe->DeleteRecord(0);
    // The count is read after the reload and the possible deletion, as the appended rows are
    // numbered on from it.
    InsertVuotiManuali(kind, GetRowCount(), sourceId, sourceType, RitornaDocument_Id(),
                       RitornaDocType(), RitornaDocNumber(), RitornaDocDate());
}

// Merges the source's automatic rows into this grid's automatic rows by container. It never adds a
// row: a source container with no automatic row here is passed over, and its manual quantities are
// not carried.
void CDGrigliaVuotiAcq::RiportaResiDaImportazione(SeldocumentType kind, const DataEnum& sourceType,
                                                  const DataLng& sourceId) {
    if (!m_pServerDocument || !m_pDBTRighe) return;
    TGrigliaVuotiAcqDetail source;
    SqlTable table(&source, m_pServerDocument->GetUpdatableSqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P1");
    // Automatic rows only; those kept by hand are read by InsertVuotiManuali with the opposite
    // filter, so no source row goes through both passes.
    table.AddFilterParam(source.IsAutomatic, "P2");
    table.AddFilterParam(source.DocType, "P4");
    table.AddSortColumn(source.Document_Id);
    table.AddSortColumn(source.DocType);
    table.AddSortColumn(source.Empty);
    table.SetParamValue("P1", sourceId);
    table.SetParamValue("P2", DataBool(true));
    table.SetParamValue("P4", sourceType);
    table.Query();
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext()) {
        for (int i = 0; i < GetRowCount(); ++i) {
            TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
            // Rows kept by hand are skipped even when the container matches, so a merge can't land
            // on them.
            if (!row || !row->IsAutomatic || !(row->Empty == source.Empty)) continue;
            // For this kind the two directions trade places: what the source delivered counts here
            // as returned, and the reverse. With 5 delivered and 2 returned by hand in the source,
            // a row here holding 0 and 1 ends at 2 delivered and 6 returned; for the other kinds
            // it ends at 5 and 3.
            const bool swap = kind == SelImportazioneFattureAcq;
            row->ManualReturnedQty = row->ManualReturnedQty +
                                     (swap ? source.ManualDeliveredQty : source.ManualReturnedQty);
            row->ManualDeliveredQty = row->ManualDeliveredQty +
                                      (swap ? source.ManualReturnedQty : source.ManualDeliveredQty);
            // Replaced, not merged: when several source rows share a container, their quantities
            // add up but the last one read gives the date.
            row->ReturnDate = source.ReturnDate;
            // Called once both quantities and the date are in place, so the row's recalculation
            // sees the final values.
            DoQuantityVuotiChanged(row);
            // Only the first matching row takes the quantities; going on would count them again on
            // a second row with the same container.
            break;
        }
    }
    table.Close();
}

// Appends a copy of each source row kept by hand. What describes the container, its values and its
// supplier comes from the source, while the document's id, type, number and date are the target's,
// so the new rows belong to this document.
void CDGrigliaVuotiAcq::InsertVuotiManuali(SeldocumentType kind, int position,
                                           const DataLng& sourceId, const DataEnum& sourceType,
                                           const DataLng& targetId, const DataEnum& targetType,
                                           const DataStr& targetNumber,
                                           const DataDate& targetDate) {
    if (!m_pServerDocument || !m_pDBTRighe) return;
    TGrigliaVuotiAcqDetail source;
    SqlTable table(&source, m_pServerDocument->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P8");
    table.AddFilterParam(source.DocType, "P10");
    table.AddFilterParam(source.IsAutomatic, "P9");
    // Read in line order, so the copies keep the sequence they had in the source.
    table.AddSortColumn(source.Line);
    table.SetParamValue("P8", sourceId);
    table.SetParamValue("P10", sourceType);
    table.SetParamValue("P9", DataBool(false));
    table.Query();
    const bool swap = kind == SelImportazioneFattureAcq;
    int k = 0;
    for (table.MoveFirst(); !table.IsEOF(); table.MoveNext(), ++k) {
        auto* row = dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->AddRecord());
        // The loop's increment still runs on this path, so a row that can't be added leaves a gap
        // in the numbering and the later ones keep their numbers.
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
        row->IsAutomatic = false;
        row->Document_Id = targetId;
        // Numbering goes on after the rows already there: with 3 rows in the grid, position is 3
        // and the copies get 4, 5 and so on.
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
        // All three pairs, plain, manual and total, are swapped together, so that a row's totals
        // still agree with its parts after the directions change. Unlike the merge, these are
        // assignments, since the row is new.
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
