#pragma once
// What the empties grids do alike to their rows, whatever the record (a sales document's row,
// a purchase document's): a contribution on its side, the user's typed values kept across a
// rebuild and put back, the header's totals, the columns a rebuild owns, the rows' colours.
#include "qvserver/components/EmptiesLedger.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/VuotiManualiArray.h"
#include "qvserver/components/VuotiManualiArrayElem.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/DBTSlaveBuffered.h"

namespace hubtables {
class TEmptiesGridHeader;
}  // namespace hubtables

namespace hubparts {

// A contribution on its side; a negative delivery is a return and a negative return a
// delivery.
template <class Row>
void AddToSide(Row& row, double quantity, bool returned) {
    if (returned)
        row.ReturnedQty = row.ReturnedQty + quantity;
    else
        row.DeliveredQty = row.DeliveredQty + quantity;
    if (row.DeliveredQty <= -DataQty::Epsilon) {
        row.ReturnedQty = row.ReturnedQty - row.DeliveredQty;
        row.DeliveredQty = 0.0;
    } else if (row.ReturnedQty <= -DataQty::Epsilon) {
        row.DeliveredQty = row.DeliveredQty - row.ReturnedQty;
        row.ReturnedQty = 0.0;
    }
}

// One line's contribution on its container's row, with the container's (or the bill line's)
// values.
template <class Row>
void AddInclude(Row& row, const GridInclude& include) {
    row.Empty = include.empty;
    row.Description = include.description;
    AddToSide(row, include.quantity, include.returned);
    row.DepositValue = include.depositValue;
    row.MarketListValue = include.marketListValue;
    row.IsOneWay = include.isOneWay;
    row.IsDeposit = include.isDeposit;
}

// A row as the lines built it: the quantities added up, the last include's container.
template <class Row>
void TakeBuiltRow(Row& row, const EmptiesLedger::Row& built) {
    const GridInclude& last = *built.last;
    row.Empty = last.empty;
    row.Description = last.description;
    row.DeliveredQty = built.DeliveredQty;
    row.ReturnedQty = built.ReturnedQty;
    row.DepositValue = last.depositValue;
    row.MarketListValue = last.marketListValue;
    row.IsOneWay = last.isOneWay;
    row.IsDeposit = last.isDeposit;
}

// The values a container (or a party's own row of it) gives a grid row.
template <class Row, class Values>
void TakeContainerValues(Row& row, const Values& values) {
    row.DepositValue = values.depositValue;
    row.MarketListValue = values.marketListValue;
    row.IsOneWay = values.isOneWay;
    row.IsDeposit = values.isDeposit;
}

// What was kept of the row's container and kind, where `alsoMatches` accepts it too; null when
// nothing was.
template <class Row, class Match>
VuotiManualiArrayElem* FindKept(VuotiManualiArray& kept, const Row& row, Match alsoMatches) {
    kept.Sort();
    for (int i = 0; i < kept.GetSize(); ++i) {
        VuotiManualiArrayElem* elem = kept.GetAt(i);
        if (!(elem->GetEmpty() == row.Empty) ||
            static_cast<bool>(elem->GetIsAutomatic()) != static_cast<bool>(row.IsAutomatic))
            continue;
        if (alsoMatches(*elem)) return elem;
    }
    return nullptr;
}

template <class Row>
VuotiManualiArrayElem* FindKept(VuotiManualiArray& kept, const Row& row) {
    return FindKept(kept, row, [](const VuotiManualiArrayElem&) { return true; });
}

// Another row of the same container and kind joins what was kept: the typed quantities add up,
// the values and notes are the row's.
template <class Row>
void MergeManualValues(VuotiManualiArrayElem& kept, const Row& row) {
    kept.SetManualReturnedQty(kept.GetManualReturnedQty() + row.ManualReturnedQty);
    kept.SetManualDeliveredQty(kept.GetManualDeliveredQty() + row.ManualDeliveredQty);
    kept.SetDepositValue(row.DepositValue);
    kept.SetMarketListValue(row.MarketListValue);
    kept.SetNotes(row.Notes);
    kept.SetReturnDate(row.ReturnDate);
}

// What the user typed on an automatic row comes back on it when it is built again: its
// quantities, return date and notes. Its values are not his (the row's value cells are locked):
// they are the container's, or the party's own, as the document now stands, so that a document
// moved to another party or saved under other master data takes theirs.
template <class Row>
void RestoreManualValues(Row& row, const VuotiManualiArrayElem& kept) {
    row.ManualReturnedQty = kept.GetManualReturnedQty();
    row.ManualDeliveredQty = kept.GetManualDeliveredQty();
    row.ReturnDate = kept.GetReturnDate();
    row.Notes = kept.GetNotes();
}

// The rows typed by hand come back at the end of the grid, in the kept order: `prepare` gives
// a new row its container, `master` takes the container's master data, then what the user
// typed is put back (values he did not type stay the master data's) and `amounts` works out
// the row's totals and amounts.
template <class Row, class Prepare, class Master, class Amounts>
void ReAddManualRows(VuotiManualiArray& kept, DBTSlaveBuffered& rows, Prepare prepare,
                     Master master, Amounts amounts) {
    kept.Sort();
    for (int i = 0; i < kept.GetSize(); ++i) {
        const VuotiManualiArrayElem* elem = kept.GetAt(i);
        if (elem->GetIsAutomatic()) continue;
        auto* row = dynamic_cast<Row*>(rows.AddRecord());
        if (!TB_ASSERT(row, "RiportaRigheManuali")) continue;
        prepare(*row, *elem);
        master(row);
        row->ManualDeliveredQty = elem->GetManualDeliveredQty();
        row->ManualReturnedQty = elem->GetManualReturnedQty();
        row->ReturnDate = elem->GetReturnDate();
        if (!elem->HasMasterDeposit()) row->DepositValue = elem->GetDepositValue();
        if (!elem->HasMasterMarketList()) row->MarketListValue = elem->GetMarketListValue();
        amounts(row);
        row->Notes = elem->GetNotes();
    }
}

// The automatic row of the container `code` that `matches` accepts; else a new automatic row
// after the last row of another container (first when there is none).
template <class Row, class Match>
Row* AutomaticRowOf(DBTSlaveBuffered& rows, const DataStr& code, Match matches) {
    int found = -1;
    int insertAt = -1;
    for (int i = 0; i < rows.GetSize(); ++i) {
        Row* row = dynamic_cast<Row*>(rows.GetRow(i));
        if (!TB_ASSERT(row, "AutomaticRowOf")) continue;
        if (row->Empty == code) {
            if (row->IsAutomatic && matches(*row)) found = i;
        } else {
            insertAt = i + 1;
        }
    }
    if (found >= 0) return dynamic_cast<Row*>(rows.GetRow(found));
    auto* row = dynamic_cast<Row*>(rows.InsertRecord(insertAt >= 0 ? insertAt : rows.GetSize()));
    if (row) row->IsAutomatic = true;
    return row;
}

// A row's totals: what the lines brought and what the user typed.
template <class Row>
void AddUpTotals(Row& row) {
    row.TotalDeliveredQty = row.DeliveredQty + row.ManualDeliveredQty;
    row.TotalReturnedQty = row.ReturnedQty + row.ManualReturnedQty;
}

// A row's net quantity; `returns` on a document that takes containers back, whose net quantity
// is returned less delivered.
template <class Row>
double NetQuantityOf(const Row& row, bool returns) {
    const double delivered = row.TotalDeliveredQty;
    const double returned = row.TotalReturnedQty;
    return returns ? returned - delivered : delivered - returned;
}

// The deposit and the market-list amount of a row from its value and net quantity.
template <class Row>
void DepositAmountOf(Row& row, double net) {
    row.DepositTaxAmount = row.DepositValue * net;
    row.SetStorable(true);
}

template <class Row>
void MarketListAmountOf(Row& row, double net) {
    row.MarketListTaxAmount = row.MarketListValue * net;
    row.SetStorable(true);
}

// The totals and amounts of a row from its quantities.
template <class Row>
void CompleteRowAmounts(Row& row, bool returns) {
    AddUpTotals(row);
    const double net = NetQuantityOf(row, returns);
    row.DepositTaxAmount = row.DepositValue * net;
    row.MarketListTaxAmount = row.MarketListValue * net;
    row.SetStorable(true);
}

// The header's totals: the market list of the returnable rows, the deposits of every row and
// the taxable deposits of the deposit rows.
struct EmptiesTotals {
    double marketList = 0.0;
    double deposit = 0.0;
    double taxableDeposit = 0.0;

    template <class Row>
    void Add(const Row& row) {
        if (!row.IsOneWay) marketList += row.MarketListTaxAmount;
        deposit += row.DepositTaxAmount;
        if (row.IsDeposit) taxableDeposit += row.DepositTaxAmount;
    }
    template <class Header>
    void WriteTo(Header& header) const {
        header.BeDepositTotAmount = taxableDeposit;
        header.DepositTotAmount = deposit;
        header.MarketListTotAmount = marketList;
    }
};

// The columns a rebuild fills on an automatic row, which the user may not change there.
template <class Row>
void SetGeneratedReadOnly(Row& row, bool readOnly) {
    for (DataObj* column :
         {static_cast<DataObj*>(&row.Empty), static_cast<DataObj*>(&row.Description),
          static_cast<DataObj*>(&row.DepositValue), static_cast<DataObj*>(&row.MarketListValue),
          static_cast<DataObj*>(&row.DepositTaxAmount),
          static_cast<DataObj*>(&row.MarketListTaxAmount), static_cast<DataObj*>(&row.IsDeposit),
          static_cast<DataObj*>(&row.IsOneWay)})
        column->SetReadOnly(readOnly);
}

// One-way rows grey, automatic rows cyan, the typed quantities green; false when none applies.
TB_EXPORT bool EmptiesRowColours(bool oneWay, bool automatic, bool manualColumn, COLORREF& text,
                                 COLORREF& background);

// Which entries a grid's one-way rows ask for, on the sales side as on the purchase side: the
// one-way entry when some row is one-way, the parameters post one-way containers and the
// document may post them (one that takes containers back posts none: its rows would carry no
// quantity); no delivery entry when every row is one-way. Answers whether the one-way entry is
// due.
TB_EXPORT bool DecideOneWayPosting(hubtables::TEmptiesGridHeader& header, bool anyOneWay,
                                   bool allOneWay, bool contextOneWay, bool postsOneWay);

}  // namespace hubparts
