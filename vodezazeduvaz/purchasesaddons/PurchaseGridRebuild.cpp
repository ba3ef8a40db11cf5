#include "vodezazeduvaz/purchasesaddons/PurchaseGridRebuild.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;
using hubparts::EmptiesLookups;
using hubparts::GridInclude;
using hubparts::GridLine;
using hubparts::VuotiManualiArrayElem;

// What a line brings.

void PurchaseGridRebuild::LockReturnPallets(GridLine& line) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || params->ReturnEmpty.IsEmpty() || !line.extras ||
        !(*line.item == params->ReturnEmpty))
        return;
    for (DataObj* column :
         {static_cast<DataObj*>(line.extras->pallet), static_cast<DataObj*>(line.extras->palletNo),
          static_cast<DataObj*>(line.extras->palletAuto)})
        column->SetReadOnly(true);
}

std::vector<std::pair<DataStr, DataQty>> PurchaseGridRebuild::LineCodes(GridLine& line,
                                                                        const DataStr& supplier,
                                                                        const LineRules& rules) {
    std::vector<std::pair<DataStr, DataQty>> codes;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params) return codes;
    LockReturnPallets(line);
    EmptiesLookups& lookups = m_Grid.Lookups();
    const auto comparable = [&lookups, &line](const DataStr& unit) {
        return !line.item->IsEmpty() && !unit.IsEmpty() &&
               lookups.FindUnitQuantities(*line.item, unit) != nullptr;
    };
    const auto associated = [&lookups, &line, &supplier](const DataStr& unit) {
        return lookups.FindSupplierAssociation(*line.item, supplier, unit);
    };
    DataStr empty;
    DataQty quantity;
    const bool packs = params->PacksUoMMoviment && comparable(*line.packsUoM);
    if (packs) {
        quantity = *line.packs;
        empty = associated(*line.packsUoM);
    }
    if (params->BaseUoMMoviment && (rules.baseUnitNeedsContainer || !packs)) {
        const bool own = comparable(*line.uom);
        DataStr base = own ? associated(*line.uom) : DataStr();
        DataQty baseQuantity = *line.qty;
        // Goods typed in a unit the supplier ships in no container of its own (bottles) go in
        // the container of the unit that holds them (their cases), as many as hold them.
        const bool held = base.IsEmpty() && HoldingAssociation(line, supplier, base, baseQuantity);
        if ((own || held) && (!rules.baseUnitNeedsContainer || !base.IsEmpty())) {
            quantity = baseQuantity;
            empty = base;
        }
    }
    if (empty.IsEmpty()) return codes;
    codes.emplace_back(empty, quantity);
    // Each pallet brings the container of its own association, and only that.
    if (!params->PalletManagement || !line.extras || line.extras->pallet->IsEmpty() ||
        line.extras->palletNo->IsEmpty() || !comparable(*line.extras->pallet))
        return codes;
    const DataStr pallet = associated(*line.extras->pallet);
    if (!pallet.IsEmpty()) codes.emplace_back(pallet, *line.extras->palletNo);
    return codes;
}

bool PurchaseGridRebuild::HoldingAssociation(const GridLine& line, const DataStr& supplier,
                                             DataStr& empty, DataQty& quantity) {
    EmptiesLookups& lookups = m_Grid.Lookups();
    const double lineFactor = lookups.BaseFactor(*line.item, *line.uom);
    if (lineFactor <= 0.0) return false;
    // A pallet brings its own container by the pallets' count, never by the goods'.
    const DataStr receiptPallet = lookups.FindGoods(*line.item).palletReceiptUoM;
    const DataStr* linePallet = line.extras ? line.extras->pallet : nullptr;
    double best = 0.0;
    for (const EmptiesLookups::AssociationRow& row :
         lookups.SupplierAssociationsOf(*line.item, supplier)) {
        if (row.empty.IsEmpty() || row.uom == *line.uom || row.uom == receiptPallet ||
            (linePallet && row.uom == *linePallet))
            continue;
        const double factor = lookups.BaseFactor(*line.item, row.uom);
        if (factor <= lineFactor + DataQty::Epsilon || (best > 0.0 && factor >= best)) continue;
        best = factor;
        empty = row.empty;
    }
    if (best <= 0.0) return false;
    // Whole containers: a part of one still takes one.
    const double held = line.qty->GetValue() * lineFactor / best;
    const double whole = std::ceil(std::fabs(held) - DataQty::Epsilon);
    quantity = held < 0.0 ? -whole : whole;
    return true;
}

void PurchaseGridRebuild::IncludesOfCode(const DataStr& item, const DataStr& code,
                                         const DataQty& quantity, const DataStr& supplier,
                                         std::vector<GridInclude>& includes) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || code.IsEmpty()) return;
    EmptiesLookups& lookups = m_Grid.Lookups();
    const std::vector<EmptiesLookups::BillLine>* bill = lookups.FindSupplierBill(code, supplier);
    const EmptiesLookups::Container* container =
        bill ? nullptr : &lookups.FindSupplierContainer(code, supplier);
    if (!bill && !container->found) return;
    // An empty ReturnEmpty names no item: lines without item are no returns for it.
    const bool returned = m_Grid.IsReturnDocument() ||
                          (!params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty);
    if (!bill) {
        hubparts::AppendInclude(includes, *container, container->description, quantity, returned);
        return;
    }
    // A container the supplier does not keep has no description of its own.
    for (const EmptiesLookups::BillLine& line : *bill)
        hubparts::AppendInclude(includes, line,
                                lookups.FindSupplierContainer(line.empty, supplier).description,
                                quantity * line.qty, returned);
}

// The rebuild of every line one by one.

void PurchaseGridRebuild::Start(const DataStr& supplier) {
    // What an earlier rebuild read of the master data is read again when it changed since.
    m_Grid.MasterData();
    RemoveRows(supplier);
}

void PurchaseGridRebuild::IncludeLine(GridLine& line, const DataStr& supplier) {
    IncludeLine(line, supplier, LineRules{});
}

void PurchaseGridRebuild::IncludeLine(GridLine& line, const DataStr& supplier,
                                      const LineRules& rules) {
    for (const auto& [code, quantity] : LineCodes(line, supplier, rules))
        IncludeCode(*line.item, code, quantity, supplier);
}

void PurchaseGridRebuild::IncludeCode(const DataStr& item, const DataStr& code,
                                      const DataQty& quantity, const DataStr& supplier) {
    std::vector<GridInclude> includes;
    IncludesOfCode(item, code, quantity, supplier, includes);
    if (includes.empty()) return;
    for (const GridInclude& include : includes) {
        TGrigliaVuotiAcqDetail* row = AutomaticRow(include.empty);
        if (!TB_ASSERT(row, "PurchaseGridRebuild::IncludeCode")) continue;
        row->Supplier = supplier;
        hubparts::AddInclude(*row, include);
        CompleteIncludedRow(row);
    }
    m_Grid.ReloadRows();
}

void PurchaseGridRebuild::Finish() {
    RestoreManualRows();
    Totals();
}

// The rebuild through the ledger.

const std::string& PurchaseGridRebuild::LedgerKey(const EmptiesLookups& lookups,
                                                  const cratestables::TVodezAzeduvazDefault& params,
                                                  const DataStr& supplier) {
    const char flags[] = {params.PacksUoMMoviment ? 'P' : '-', params.BaseUoMMoviment ? 'B' : '-',
                          params.PalletManagement ? 'M' : '-',
                          m_Grid.IsReturnDocument() ? 'R' : '-'};
    const std::string_view flagsView(flags, sizeof flags);
    if (m_bKeyMade && m_KeyParts.generation == lookups.Generation() &&
        m_KeyParts.flags == flagsView && m_KeyParts.returnEmpty == params.ReturnEmpty.GetString() &&
        m_KeyParts.supplier == supplier.GetString())
        return m_Key;
    m_KeyParts = {lookups.Generation(), std::string(flagsView), params.ReturnEmpty.GetString(),
                  supplier.GetString()};
    m_Key = std::to_string(m_KeyParts.generation) + '|' + m_KeyParts.flags + '|' +
            m_KeyParts.returnEmpty + '|' + m_KeyParts.supplier;
    m_bKeyMade = true;
    return m_Key;
}

hubparts::EmptiesLedgerWalk::Lines PurchaseGridRebuild::Walked(
    const std::function<bool(SqlRecord*, GridLine&)>& lineOf, const DataStr& supplier) {
    return {lineOf,
            [this](GridLine& line, bool storable) {
                if (storable) LockReturnPallets(line);
            },
            [this, &supplier](GridLine& line, std::vector<GridInclude>& includes) {
                for (const auto& [code, quantity] : LineCodes(line, supplier, LineRules{}))
                    IncludesOfCode(*line.item, code, quantity, supplier, includes);
            }};
}

bool PurchaseGridRebuild::IsUpToDate(DBTSlaveBuffered& lines,
                                     const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                                     const DataStr& supplier, SqlRecord* edited) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    if (!params || !rows) return false;
    // The master data as last read: nothing is asked of the database for an edit that
    // changed nothing any line brings.
    const std::string& key = LedgerKey(m_Grid.Lookups(), *params, supplier);
    // Each unit a line brings is one of its item's, and a unit the line has not got yet looks
    // nothing up. The returned-empties item is left to the walk, which locks its pallets.
    const auto bringsNothing = [params](const GridLine& line) {
        if (line.item->IsEmpty()) return true;
        if (!params->ReturnEmpty.IsEmpty() && *line.item == params->ReturnEmpty) return false;
        return (!params->PacksUoMMoviment || line.packsUoM->IsEmpty()) &&
               (!params->BaseUoMMoviment || line.uom->IsEmpty());
    };
    // The edited line first: a unit or quantity typed fails there, before every row is looked at.
    return m_Walk.IsUpToDate(lines, key, edited, Walked(lineOf, supplier), bringsNothing) &&
           m_Written.IsAsWritten(key, *rows);
}

void PurchaseGridRebuild::ThroughLedger(DBTSlaveBuffered& lines,
                                        const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                                        const DataStr& supplier, SqlRecord* edited,
                                        bool everyLine) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params) return;
    // What the includes were worked out under; a change starts the ledger again.
    const std::string& key = LedgerKey(m_Grid.MasterData(), *params, supplier);
    m_Walk.Walk(lines, key, edited, everyLine, Walked(lineOf, supplier));

    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    const bool linesChanged = m_Walk.GetLedger().TakeChanged();
    const bool asWritten = !everyLine && rows && m_Written.IsAsWritten(key, *rows);
    // An edit of one line that leaves what the lines bring as it was, on rows as the last
    // rebuild wrote them, writes nothing.
    if (asWritten && !linesChanged) {
        Totals();
        return;
    }
    // The rows as the rebuild line by line leaves them: what the user typed kept, the
    // automatic rows in the order their container first appears, then the manual ones.
    const std::vector<hubparts::EmptiesLedger::Row> ledgerRows = m_Walk.GetLedger().Rows();
    const int inPlace = everyLine || !rows ? -1 : RowsInPlace(ledgerRows);
    if (inPlace < 0) RemoveRows(supplier);
    for (std::size_t i = 0; i < ledgerRows.size(); ++i) {
        const hubparts::EmptiesLedger::Row& built = ledgerRows[i];
        if (static_cast<int>(i) < inPlace) {
            TGrigliaVuotiAcqDetail* row = rows->GetGrigliaVuotiAcqDetail(static_cast<int>(i));
            if (asWritten && HoldsBuilt(*row, built)) continue;
            WriteInPlace(*row, static_cast<int>(i), built, supplier);
            m_Grid.ReloadRows();
            continue;
        }
        if (inPlace >= 0) m_VuotiManuali.RemoveAll();
        TGrigliaVuotiAcqDetail* row = AutomaticRow(built.last->empty);
        if (!TB_ASSERT(row, "PurchaseGridRebuild::ThroughLedger")) continue;
        row->Supplier = supplier;
        hubparts::TakeBuiltRow(*row, built);
        CompleteIncludedRow(row);
        m_Grid.ReloadRows();
    }
    // On the last row, as adding the rows one by one leaves the grid.
    if (inPlace >= 0) rows->SetCurrentRow(rows->GetUpperBound());
    Finish();
    if (rows) m_Written.Remember(key, *rows);
}

int PurchaseGridRebuild::RowsInPlace(const std::vector<hubparts::EmptiesLedger::Row>& built) {
    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    if (!rows || static_cast<std::size_t>(rows->GetSize()) > built.size()) return -1;
    for (int i = 0; i < rows->GetSize(); ++i) {
        const TGrigliaVuotiAcqDetail* row = rows->GetGrigliaVuotiAcqDetail(i);
        if (!row || !row->IsAutomatic ||
            !(row->Empty == built[static_cast<std::size_t>(i)].last->empty))
            return -1;
    }
    return rows->GetSize();
}

bool PurchaseGridRebuild::HoldsBuilt(const TGrigliaVuotiAcqDetail& row,
                                     const hubparts::EmptiesLedger::Row& built) {
    const GridInclude& last = *built.last;
    // The texts compared as they stand, without copying them into database values.
    if (row.Empty.GetString() != last.empty.GetString() ||
        row.Description.GetString() != last.description.GetString() ||
        !(row.DeliveredQty.GetDbValue() == built.DeliveredQty.GetDbValue()) ||
        !(row.ReturnedQty.GetDbValue() == built.ReturnedQty.GetDbValue()))
        return false;
    if (row.IsOneWay.GetDbValue() == last.isOneWay.GetDbValue() &&
        row.IsDeposit.GetDbValue() == last.isDeposit.GetDbValue())
        return true;
    // The supplier's own values of the container win over the last line's.
    return m_Grid.Lookups().FindSupplierContainer(row.Empty, row.Supplier).found;
}

void PurchaseGridRebuild::WriteInPlace(TGrigliaVuotiAcqDetail& row, int index,
                                       const hubparts::EmptiesLedger::Row& built,
                                       const DataStr& supplier) {
    // What the user typed on the row is kept as a rebuild keeps it, then the row starts again
    // as a new one would.
    m_VuotiManuali.RemoveAll();
    if (row.Supplier.IsEmpty()) row.Supplier = supplier;
    KeepManualValues(&row);
    row.Init();
    row.IsAutomatic = true;
    row.Line = index + 1;
    row.SetStorable(true);
    row.Supplier = supplier;
    hubparts::TakeBuiltRow(row, built);
    CompleteIncludedRow(&row);
}

// The rows.

void PurchaseGridRebuild::RemoveRows(const DataStr& supplier) {
    m_VuotiManuali.RemoveAll();
    // The rows typed by hand come back under the document's supplier as it now stands.
    m_Supplier = supplier;
    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    if (!rows) return;
    for (int i = rows->GetSize() - 1; i >= 0; --i) {
        TGrigliaVuotiAcqDetail* row = rows->GetGrigliaVuotiAcqDetail(i);
        if (!TB_ASSERT(row, "PurchaseGridRebuild::RemoveRows")) continue;
        if (row->Supplier.IsEmpty()) row->Supplier = supplier;
        KeepManualValues(row);
        rows->DeleteRecord(i);
    }
}

// A value nobody typed is the master's, as the row records it: it is taken again when the row
// comes back, never kept because it differs from what the master gives now.
void PurchaseGridRebuild::KeepManualValues(TGrigliaVuotiAcqDetail* row) {
    if (VuotiManualiArrayElem* kept = hubparts::FindKept(m_VuotiManuali, *row)) {
        hubparts::MergeManualValues(*kept, *row);
        kept->SetMasterValues(!row->DepositValueTyped, !row->MarketListValueTyped);
        return;
    }
    auto elem = std::make_unique<VuotiManualiArrayElem>(
        row->IsAutomatic, row->Empty, DataLng(0), DataInt(0), row->ManualReturnedQty,
        row->ManualDeliveredQty, row->ReturnDate, row->DepositValue, row->MarketListValue,
        row->Notes);
    elem->SetSupplier(row->Supplier);
    elem->SetMasterValues(!row->DepositValueTyped, !row->MarketListValueTyped);
    m_VuotiManuali.Add(std::move(elem));
}

void PurchaseGridRebuild::RestoreManualValues(TGrigliaVuotiAcqDetail* row) {
    m_VuotiManuali.Sort();
    for (int i = 0; i < m_VuotiManuali.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = m_VuotiManuali.GetAt(i);
        if (!(elem->GetEmpty() == row->Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row->IsAutomatic))
            continue;
        // An automatic row's deposit and market values are the supplier's, read again by the
        // rebuild (nobody types them there): only what the user typed on the row comes back.
        const DataMon deposit = row->DepositValue;
        const DataMon market = row->MarketListValue;
        hubparts::RestoreManualValues(*row, *elem);
        if (!row->IsAutomatic) continue;
        row->DepositValue = deposit;
        row->MarketListValue = market;
    }
}

void PurchaseGridRebuild::RestoreManualRows() {
    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    if (!rows) return;
    hubparts::ReAddManualRows<TGrigliaVuotiAcqDetail>(
        m_VuotiManuali, *rows,
        [this](TGrigliaVuotiAcqDetail& row, const VuotiManualiArrayElem& elem) {
            row.Supplier = m_Supplier.IsEmpty() ? elem.GetSupplier() : m_Supplier;
            row.Empty = elem.GetEmpty();
            row.DepositValueTyped = !elem.HasMasterDeposit();
            row.MarketListValueTyped = !elem.HasMasterMarketList();
        },
        [this](TGrigliaVuotiAcqDetail* row) { ContainerChanged(row); },
        [this](TGrigliaVuotiAcqDetail* row) { QuantityChanged(row); });
}

const TGrigliaVuotiAcqDetail* PurchaseGridRebuild::ForeignManualRow(const DataStr& supplier) {
    for (int i = 0; i < m_Grid.GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = m_Grid.GetGrigliaVuotiAcqDetail(i);
        if (row && !row->IsAutomatic && !row->Empty.IsEmpty() &&
            !m_Grid.Lookups().FindSupplierContainer(row->Empty, supplier).found)
            return row;
    }
    return nullptr;
}

TGrigliaVuotiAcqDetail* PurchaseGridRebuild::AutomaticRow(const DataStr& code) {
    DBTGrigliaVuotiAcqDetail* rows = m_Grid.GetDBTRighe();
    if (!rows) return nullptr;
    return hubparts::AutomaticRowOf<TGrigliaVuotiAcqDetail>(
        *rows, code, [](const TGrigliaVuotiAcqDetail&) { return true; });
}

double PurchaseGridRebuild::NetQuantity(const TGrigliaVuotiAcqDetail* row) const {
    return hubparts::NetQuantityOf(*row, m_Grid.IsReturnDocument());
}

void PurchaseGridRebuild::CompleteIncludedRow(TGrigliaVuotiAcqDetail* row) {
    // The supplier's own values win, then what the user typed comes back.
    const EmptiesLookups::Container& master =
        m_Grid.Lookups().FindSupplierContainer(row->Empty, row->Supplier);
    if (master.found) hubparts::TakeContainerValues(*row, master);
    RestoreManualValues(row);
    hubparts::CompleteRowAmounts(*row, m_Grid.IsReturnDocument());
}

void PurchaseGridRebuild::Totals() {
    hubparts::EmptiesTotals totals;
    for (int i = 0; i < m_Grid.GetRowCount(); ++i) {
        const TGrigliaVuotiAcqDetail* row = m_Grid.GetGrigliaVuotiAcqDetail(i);
        if (TB_ASSERT(row, "PurchaseGridRebuild::Totals")) totals.Add(*row);
    }
    if (cratestables::TGrigliaVuotiAcq* header = m_Grid.GetGrigliaVuotiAcq())
        totals.WriteTo(*header);
    if (CAbstractFormDoc* document = m_Grid.GetServerDocument()) document->UpdateDataView();
}

// Row edits.

void PurchaseGridRebuild::ContainerChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    row->DeliveredQty = 0.0;
    row->ReturnedQty = 0.0;
    row->MarketListValue = 0.0;
    row->DepositValue = 0.0;
    row->MarketListTaxAmount = 0.0;
    row->DepositTaxAmount = 0.0;
    const EmptiesLookups::Container& master =
        m_Grid.MasterData().FindSupplierContainer(row->Empty, row->Supplier);
    if (!master.found) return;
    // A row whose container the user chose is the user's.
    row->IsAutomatic = false;
    row->Description = master.description;
    hubparts::TakeContainerValues(*row, master);
    row->SetStorable(true);
}

void PurchaseGridRebuild::QuantityChanged(TGrigliaVuotiAcqDetail* row) {
    if (!row) return;
    hubparts::AddUpTotals(*row);
    DepositValueChanged(row);
    MarketValueChanged(row);
    Totals();
}

void PurchaseGridRebuild::DepositValueChanged(TGrigliaVuotiAcqDetail* row) {
    if (row) hubparts::DepositAmountOf(*row, NetQuantity(row));
}

void PurchaseGridRebuild::MarketValueChanged(TGrigliaVuotiAcqDetail* row) {
    if (row) hubparts::MarketListAmountOf(*row, NetQuantity(row));
}

}  // namespace cratespurchaseshooks
