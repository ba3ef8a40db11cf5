// The rows rebuilt from the document's lines, and the edits of a row.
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
#include "qvserver/components/GridInclude.h"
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

// Rebuild of the rows.

void CDGrigliaVuotiAcq::CancellaRigheVuoti(const DataStr& supplier) {
    // A rebuild reads the master data afresh.
    m_Bills.clear();
    // This destroys the records FindVuoto has handed out, so no pointer from it may be kept across
    // this call.
    m_Vuoti.clear();
    RemoveRows(supplier);
}

// Empties the grid but first saves what the user typed, for RiportaVuotiManuali and
// RiportaRigheManuali to put back. It leaves the remembered master data alone, which is why
// RebuildThroughLedger calls it directly and not through CancellaRigheVuoti.
void CDGrigliaVuotiAcq::RemoveRows(const DataStr& supplier) {
    m_VuotiManuali.RemoveAll();
    if (!m_pDBTRighe) return;
    // Runs from the last row to the first, because deleting a row moves up those behind it and a
    // forward loop would skip some.
    for (int i = m_pDBTRighe->GetSize() - 1; i >= 0; --i) {
        TGrigliaVuotiAcqDetail* row = m_pDBTRighe->GetGrigliaVuotiAcqDetail(i);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
        // The supplier is filled in before the row is saved, since the saved copy is what a manual
        // row gets its supplier from when it is added again.
        if (row->Supplier.IsEmpty()) row->Supplier = supplier;
        RiempiArrayVuotiManuali(row);
        m_pDBTRighe->DeleteRecord(i);
    }
}

// Saves the typed values of a row under its container and its automatic flag. An automatic and a
// manual row of the same container are therefore kept apart, while two rows alike in both are
// merged into one element.
void CDGrigliaVuotiAcq::RiempiArrayVuotiManuali(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!(elem->GetEmpty() == row->Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic))
            continue;
        hubparts::MergeManualValues(*elem, *row);
        return;
    }
    auto elem = std::make_unique<VuotiManualiArrayElem>(
        row->IsAutomatic, row->Empty, DataLng(0), DataInt(0), row->ManualReturnedQty,
        row->ManualDeliveredQty, row->ReturnDate, row->DepositValue, row->MarketListValue,
        row->Notes);
    // The constructor takes no supplier, so it is set here; RiportaRigheManuali reads it back.
    elem->SetSupplier(row->Supplier);
    m_VuotiManuali.Add(std::move(elem));
}

// Puts the saved values back on a rebuilt row with the same container and automatic flag. A row
// that had no counterpart before the rebuild finds no element and stays as it is. There is no
// early exit, but merging leaves at most one element for each pair.
void CDGrigliaVuotiAcq::RiportaVuotiManuali(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!(elem->GetEmpty() == row->Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic))
            continue;
        hubparts::RestoreManualValues(*row, *elem);
    }
}

void CDGrigliaVuotiAcq::RiportaRigheManuali() {
    if (!m_pDBTRighe) return;
    // The container and supplier are set first because DoVuotoChanged looks up the master data by
    // them. The two callbacks are the same ones that handle row edits, so a row added again
    // follows the same rules as an edited one.
    hubparts::ReAddManualRows<TGrigliaVuotiAcqDetail>(
        m_VuotiManuali, *m_pDBTRighe,
        [](TGrigliaVuotiAcqDetail& row, const VuotiManualiArrayElem& elem) {
            row.Supplier = elem.GetSupplier();
            row.Empty = elem.GetEmpty();
        },
        [this](TGrigliaVuotiAcqDetail* row) { DoVuotoChanged(row); },
        [this](TGrigliaVuotiAcqDetail* row) { DoQuantityVuotiChanged(row); });
}

// The sign follows the document: with 10 delivered and 4 returned the result is 6, and -6 on a
// return document. Both tax amounts of a row are built on it.
double CDGrigliaVuotiAcq::NetQuantity(const TGrigliaVuotiAcqDetail* row) const {
    const double delivered = row->TotalDeliveredQty;
    const double returned = row->TotalReturnedQty;
    return IsReturnDocument() ? returned - delivered : delivered - returned;
}

// The order matters: the supplier's values, then the typed ones over them, then the amounts, which
// have to be worked out from the final values.
void CDGrigliaVuotiAcq::CompleteIncludedRow(TGrigliaVuotiAcqDetail* row) {
    // The supplier's own values win, then what the user typed comes back.
    CaricaInfoTipicheVuoto(row, row->Empty, row->Supplier);
    RiportaVuotiManuali(row);
    hubparts::CompleteRowAmounts(*row, IsReturnDocument());
}

// Leaves the cursor on the first line of the bill, with its values in m_pRecDistinte. Filters and
// sorting are defined once and later calls change only the two parameters; defining them again
// would add the same conditions a second time. The caller closes the table when it has read the
// lines.
void CDGrigliaVuotiAcq::EseguiQueryDistinteRighe(const DataStr& bill, const DataStr& supplier) {
    if (!m_pTableDistinte->IsOpen()) m_pTableDistinte->Open();
    if (!m_bDistinteQueryDefined) {
        cratestables::TDistinteVodezAzeduvazRighe& rec = *m_pRecDistinte;
        m_pTableDistinte->SelectAll();
        m_pTableDistinte->AddFilterParam(rec.EmptyBOM, "P1");
        m_pTableDistinte->AddFilterParam(rec.Supplier, "P13");
        m_pTableDistinte->AddSortColumn(rec.EmptyBOM);
        m_pTableDistinte->AddSortColumn(rec.Line);
        m_bDistinteQueryDefined = true;
    }
    m_pTableDistinte->SetParamValue("P1", bill);
    m_pTableDistinte->SetParamValue("P13", supplier);
    m_pTableDistinte->Query();
    m_pTableDistinte->MoveFirst();
}

// Returns null when the supplier does not keep the container, and remembers that answer too. The
// record belongs to m_Vuoti and lasts until the map is cleared.
const TAnagraficaVuotiAcq* CDGrigliaVuotiAcq::FindVuoto(const DataStr& code,
                                                        const DataStr& supplier) {
    // The lines of one bill bring the same few containers again and again.
    const auto key = std::make_pair(code.GetString(), supplier.GetString());
    const auto known = m_Vuoti.find(key);
    if (known != m_Vuoti.end()) return known->second.get();
    cratestables::TRAnagraficaVuotiAcq& reader = ReaderVuoti();
    std::unique_ptr<TAnagraficaVuotiAcq> found;
    // The record is copied because the reader's own one is overwritten by its next search.
    if (reader.FindRecord(code, supplier) == TableReader::FOUND)
        found = std::make_unique<TAnagraficaVuotiAcq>(*reader.GetRecord());
    return m_Vuoti.emplace(key, std::move(found)).first->second.get();
}

// Tells a bill of several containers from a single container. The answer is kept per code and
// supplier, since the same code may be a bill for one supplier and not for another.
bool CDGrigliaVuotiAcq::IsBill(const DataStr& code, const DataStr& supplier) {
    const auto key = std::make_pair(code.GetString(), supplier.GetString());
    const auto known = m_Bills.find(key);
    if (known != m_Bills.end()) return known->second;
    const bool bill = ReaderDistinte().FindRecord(code, supplier) == TableReader::FOUND;
    m_Bills.emplace(key, bill);
    return bill;
}

bool CDGrigliaVuotiAcq::NotVuoto(const DataStr& code, const DataStr& supplier) {
    return FindVuoto(code, supplier) == nullptr;
}

// Adds what one code brings directly to the rows. Quantities accumulate: if two lines bring 5 and
// 3 of the same container, its automatic row ends up with 8.
void CDGrigliaVuotiAcq::IncludiVuoto(const DataStr& item, const DataStr& code,
                                     const DataQty& quantity, const DataStr& supplier) {
    std::vector<hubparts::GridInclude> includes;
    IncludesOfCode(item, code, quantity, supplier, includes);
    if (includes.empty()) return;
    for (const hubparts::GridInclude& include : includes) {
        // A new row comes back with no container set, so the code assigned just below is what lets
        // the next include find this row again.
        TGrigliaVuotiAcqDetail* row = CaricaVuoto(include.empty);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq")) continue;
        row->Supplier = supplier;
        row->Empty = include.empty;
        row->Description = include.description;
        // Only this assignment adds to the row; the others overwrite it, so when several includes
        // share a container the last one decides its description, values and flags.
        hubparts::AddToSide(*row, include.quantity, include.returned);
        row->DepositValue = include.depositValue;
        row->MarketListValue = include.marketListValue;
        row->IsOneWay = include.isOneWay;
        row->IsDeposit = include.isDeposit;
        CompleteIncludedRow(row);
    }
    ReloadRows();
}

// Turns a code into includes without touching the rows, which allows the ledger to keep them for
// each line. A single container gives one include, a bill gives one for each of its lines, and a
// code that is neither gives none.
void CDGrigliaVuotiAcq::IncludesOfCode(const DataStr& item, const DataStr& code,
                                       const DataQty& quantity, const DataStr& supplier,
                                       std::vector<hubparts::GridInclude>& includes) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || code.IsEmpty()) return;
    // The bill is asked for first, so a code that exists both as a bill and as a container is
    // treated as a bill.
    const bool isBill = IsBill(code, supplier);
    const bool isContainer = !isBill && FindVuoto(code, supplier);
    if (!isBill && !isContainer) return;
    // An empty ReturnEmpty names no item: lines without item are no returns for it.
    const bool returned =
        IsReturnDocument() || (!params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty);

    if (!isBill) {
        // Kept by the rebuild until the master data change.
        const TAnagraficaVuotiAcq& container = *FindVuoto(code, supplier);
        hubparts::GridInclude include;
        include.empty = container.Empty;
        include.description = container.Description;
        include.quantity = quantity;
        include.returned = returned;
        include.depositValue = container.DepositValue;
        include.marketListValue = container.MarketListValue;
        include.isOneWay = container.IsOneWay;
        include.isDeposit = container.IsDeposit;
        includes.push_back(std::move(include));
        return;
    }
    EseguiQueryDistinteRighe(code, supplier);
    // The reference stays on the one record that the cursor refills at each step, so the values
    // are copied into the include before moving on.
    const cratestables::TDistinteVodezAzeduvazRighe& billLine = *m_pRecDistinte;
    for (; !m_pTableDistinte->IsEOF(); m_pTableDistinte->MoveNext()) {
        hubparts::GridInclude include;
        include.empty = billLine.Empty;
        // A container the supplier does not keep has no description of its own.
        const TAnagraficaVuotiAcq* container = FindVuoto(billLine.Empty, supplier);
        include.description = container ? container->Description : DataStr();
        // The quantity of the line times the one in the bill: 5 crates whose bill lists 12 bottles
        // bring 60 bottles.
        include.quantity = quantity * billLine.Qty;
        include.returned = returned;
        // Values and flags come from the bill's line here. When a row is completed,
        // CaricaInfoTipicheVuoto replaces them with the supplier's own if the supplier keeps the
        // container, so these remain only for containers it does not keep.
        include.depositValue = billLine.DepositValue;
        include.marketListValue = billLine.MarketListValue;
        include.isOneWay = billLine.IsOneWay;
        include.isDeposit = billLine.IsDeposit;
        includes.push_back(std::move(include));
    }
    // Closed on leaving the loop; the next bill opens the table again and reuses the query already
    // defined.
    m_pTableDistinte->Close();
}

// Finds the automatic row of a container or inserts one. A manual row of the same container is
// never returned, so quantities from the lines do not mix with a row the user added. The result is
// null without a rows table or when the insertion fails, and the callers check for it.
TGrigliaVuotiAcqDetail* CDGrigliaVuotiAcq::CaricaVuoto(const DataStr& code) {
    if (!m_pDBTRighe) return nullptr;
    int found = -1;
    int insertAt = -1;
    for (int i = 0; i < m_pDBTRighe->GetSize(); ++i) {
        TGrigliaVuotiAcqDetail* row = m_pDBTRighe->GetGrigliaVuotiAcqDetail(i);
        if (!TB_ASSERT(row, "CDGrigliaVuotiAcq::CaricaVuoto")) continue;
        if (row->Empty == code) {
            if (row->IsAutomatic) found = i;
        } else {
            // Remembers the place after the last row of another container. With rows X, Y and a
            // manual Z, a new automatic Z goes to index 2, ahead of the manual one.
            insertAt = i + 1;
        }
    }
    if (found >= 0) return m_pDBTRighe->GetGrigliaVuotiAcqDetail(found);
    const int position = insertAt >= 0 ? insertAt : m_pDBTRighe->GetSize();
    auto* row = dynamic_cast<TGrigliaVuotiAcqDetail*>(m_pDBTRighe->InsertRecord(position));
    // The mark is what makes later calls for the same code find this row and add to it.
    if (row) row->IsAutomatic = true;
    return row;
}

// Overwrites the values and flags of the row with the supplier's master data. If the supplier does
// not keep the container nothing changes, and the values the row already had stay.
void CDGrigliaVuotiAcq::CaricaInfoTipicheVuoto(TGrigliaVuotiAcqDetail* row, const DataStr& code,
                                               const DataStr& supplier) {
    if (!row) return;
    const TAnagraficaVuotiAcq* found = FindVuoto(code, supplier);
    if (!found) return;
    const TAnagraficaVuotiAcq& master = *found;
    row->Supplier = supplier;
    row->DepositValue = master.DepositValue;
    row->MarketListValue = master.MarketListValue;
    row->IsOneWay = master.IsOneWay;
    row->IsDeposit = master.IsDeposit;
}

// Adds up all rows from scratch, so it can be called after any change without knowing what
// changed. The view is refreshed even when there is no header to write to.
void CDGrigliaVuotiAcq::CalcolaTotaliVuoti() {
    hubparts::EmptiesTotals totals;
    for (int i = 0; i < GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (TB_ASSERT(row, "CDGrigliaVuotiAcq")) totals.Add(*row);
    }
    if (TGrigliaVuotiAcq* header = GetGrigliaVuotiAcq()) totals.WriteTo(*header);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Row edits.

void CDGrigliaVuotiAcq::DoVuotoChanged(TGrigliaVuotiAcqDetail* row) {
    // Handles a new container code on a row. The automatic quantities, the values and the amounts
    // are reset before the lookup, so an unknown code does not keep the figures of the former
    // container. The manually entered quantities are left alone.
    if (!row) return;
    row->DeliveredQty = 0.0;
    row->ReturnedQty = 0.0;
    row->MarketListValue = 0.0;
    row->DepositValue = 0.0;
    row->MarketListTaxAmount = 0.0;
    row->DepositTaxAmount = 0.0;
    const TAnagraficaVuotiAcq* found = FindVuoto(row->Empty, row->Supplier);
    if (!found) return;
    const TAnagraficaVuotiAcq& master = *found;
    // From here on the row is the user's: CaricaVuoto no longer adds line quantities to it, and a
    // rebuild saves and restores it as a manual row.
    row->IsAutomatic = false;
    row->Description = master.Description;
    row->DepositValue = master.DepositValue;
    row->MarketListValue = master.MarketListValue;
    row->IsOneWay = master.IsOneWay;
    row->IsDeposit = master.IsDeposit;
    row->SetStorable(true);
}

// The totals are the quantities from the lines plus the manual ones: 10 delivered by the lines and
// 2 typed give 12. They come first because both amounts read them through NetQuantity, and the
// totals of the grid come last because they read the finished row.
void CDGrigliaVuotiAcq::DoQuantityVuotiChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
    row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
    DoValoreCauzionaleChanged(row);
    DoValoreMercurialeChanged(row);
    CalcolaTotaliVuoti();
}

// The deposit value times the net quantity: 2.5 on a net 6 gives 15, and a negative net gives a
// negative amount. The header totals are not refreshed here; DoQuantityVuotiChanged does that
// after both amounts.
void CDGrigliaVuotiAcq::DoValoreCauzionaleChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->DepositTaxAmount = row->DepositValue * NetQuantity(row);
    row->SetStorable(true);
}

void CDGrigliaVuotiAcq::DoValoreMercurialeChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->MarketListTaxAmount = row->MarketListValue * NetQuantity(row);
    // An edited row is marked to be stored, as in the other row edits that change its values.
    row->SetStorable(true);
}

}  // namespace cratespurchaseshooks
