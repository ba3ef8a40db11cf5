/*
 * Creates the two label tables and the two line tables for the tests of this folder that deal with
 * pallet labels, and fills them from plain structs. Labels go through the updaters, with a search
 * before the write, while lines are inserted directly as records. The structs hold simple flags,
 * which the helpers turn into dates where the column is a date.
 */
#pragma once
// Pallet-label tables with their keys, and helpers that write labels and lines.
#include <string>
#include <vector>

#include "qvserver/dbl/TInternalSSCC.h"
#include "qvserver/dbl/TInternalSSCCDetail.h"
#include "qvserver/dbl/TSupplierSSCC.h"
#include "qvserver/dbl/TSupplierSSCCDetail.h"
#include "qvserver/dbl/TUInternalSSCC.h"
#include "qvserver/dbl/TUSupplierSSCC.h"
#include "testing/LibraryTablesFixture.h"

namespace sscctest {

using namespace hubtables;

// Arguments are day, month, year. An opened or closed flag in a row becomes kSet when true and
// kUnset, the empty date, when false.
inline const DataDate kSet(1, 3, 2024);
inline const DataDate kUnset;

// AddInternal ignores the supplier. Tests that check the order of a list give their own creation
// dates, since the default is the same for every label.
struct LabelRow {
    const char* code;
    bool opened;
    bool closed;
    const char* customer = "";
    const char* supplier = "";
    DataDate created = DataDate(1, 2, 2024);
};

// Here closed ends up in a flag, whereas on a label it becomes a date; opened becomes a date on
// both.
struct LineRow {
    const char* code;
    int line;
    const char* item;
    const char* lot;
    bool opened = false;
    bool closed = false;
    double qty = 0;
    double issued = 0;
};

class SSCCFixture : public LibraryTablesFixture {
protected:
    SSCCFixture() : LibraryTablesFixture("Library.Calicore.QVServer.Dbl") {}

    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TInternalSSCC), RUNTIME_CLASS(TInternalSSCCDetail),
                      RUNTIME_CLASS(TSupplierSSCC), RUNTIME_CLASS(TSupplierSSCCDetail)},
                     {"30-SSCC.sql"});
    }

    static void AddInternal(const LabelRow& row) {
        TUInternalSSCC updater;
        // The search has to come first, because UpdateRecord inserts only after NOT_FOUND. A code
        // that is already present stops the helper here instead of being overwritten.
        ASSERT_EQ(updater.FindRecord(DataStr(row.code), false), TableReader::NOT_FOUND);
        TInternalSSCC* rec = updater.GetRecord();
        rec->InternalSSCC = row.code;
        rec->Customer = row.customer;
        rec->CreationDate = row.created;
        rec->OpenDate = row.opened ? kSet : kUnset;
        rec->ClosedDate = row.closed ? kSet : kUnset;
        ASSERT_TRUE(updater.UpdateRecord());
    }
    static void AddSupplier(const LabelRow& row) {
        TUSupplierSSCC updater;
        ASSERT_EQ(updater.FindRecord(DataStr(row.code), false), TableReader::NOT_FOUND);
        TSupplierSSCC* rec = updater.GetRecord();
        rec->SuppSSCC = row.code;
        rec->Supplier = row.supplier;
        rec->Customer = row.customer;
        rec->CreationDate = row.created;
        rec->OpenDate = row.opened ? kSet : kUnset;
        rec->ClosedDate = row.closed ? kSet : kUnset;
        ASSERT_TRUE(updater.UpdateRecord());
    }
    // Serves both line records, which share these member names. The code is left to the callers,
    // because its member is named differently in each.
    template <class Line>
    static void FillLine(Line& rec, const LineRow& row) {
        rec.Line = row.line;
        rec.Item = row.item;
        rec.Lot = row.lot;
        rec.OpenDate = row.opened ? kSet : kUnset;
        rec.Closed = row.closed;
        rec.Qty = row.qty;
        rec.IssueQty = row.issued;
    }
    static void AddInternalLine(const LineRow& row) {
        TInternalSSCCDetail rec;
        rec.InternalSSCC = row.code;
        FillLine(rec, row);
        Insert(rec);
    }
    // No label with this code has to exist, but a second row with the same code and line makes
    // Insert throw.
    static void AddSupplierLine(const LineRow& row) {
        TSupplierSSCCDetail rec;
        rec.SuppSSCC = row.code;
        FillLine(rec, row);
        Insert(rec);
    }
};

}  // namespace sscctest
