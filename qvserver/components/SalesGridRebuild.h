#pragma once
// The rows of a sales-side empties grid written from the document lines' ledger: only the line
// typed (and the lines added since) worked out again, and a row the ledger gives as it gave it,
// that nobody changed since, left as it is. What the rows were last written from lives here; the
// grid gives the rows, the master data and what a line brings.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qvserver/components/EmptiesLedgerWalk.h"
#include "qvserver/components/GridInclude.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace hubparts {

class CDGrigliaVuoti;
struct GridLine;

class SalesGridRebuild {
public:
    explicit SalesGridRebuild(CDGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesGridRebuild(const SalesGridRebuild&) = delete;
    SalesGridRebuild& operator=(const SalesGridRebuild&) = delete;

    // `lineOf` gives the view of a document line, the same at every call; `everyLine` works out
    // every line again. The ledger starts again when the parameters, the document kind or the
    // master data it was worked out of change.
    void ThroughLedger(DBTSlaveBuffered& lines,
                       const std::function<bool(SqlRecord*, GridLine&)>& lineOf,
                       bool palletsWithoutContainer, SqlRecord* edited, bool everyLine);
    // The record was read again or prepared new.
    void Forget();

private:
    // What the ledger's includes were worked out under (`ledger`: the master data's generation,
    // the parameters and document kind they depend on), and what the rows were written under
    // besides (`written`: the customer).
    struct LedgerKeys {
        bool built = false;
        unsigned long generation = 0;
        std::string flags;
        std::string returnEmpty;
        std::string customer;
        std::string ledger;
        std::string written;
    };
    // How the ledger walks the lines, made once: a rebuild runs at every step of an edit.
    struct WalkedLinesOf {
        bool made = false;
        EmptiesLedgerWalk::Lines lines;
    };
    // What an automatic row was last written from.
    struct BuiltRow {
        GridInclude last;
        DataQty deliveredQty;
        DataQty returnedQty;
        DataLng docIdRef;
        DataInt lineRef;
    };

    const LedgerKeys& LedgerKeysNow(bool palletsWithoutContainer);
    const EmptiesLedgerWalk::Lines& WalkedLines(
        const std::function<bool(SqlRecord*, GridLine&)>& lineOf, bool palletsWithoutContainer);
    // The rows written again from the ledger, each automatic row over the one at its place.
    void WriteRows(const std::vector<EmptiesLedger::Row>& rows, bool keepSame);
    bool IsSameAsBuilt(std::size_t index, const EmptiesLedger::Row& built) const;
    // Whether the rows are still as the ledger last wrote them under `key`.
    bool AreRowsAsBuilt(const std::string& key) const;
    // Whether the row carries a column changed since the rows were last written.
    bool IsRowChanged(int row) const;
    void MarkRowsBuilt(const std::string& key);

    CDGrigliaVuoti& m_Grid;
    // What each line brings, kept up to the lines under the parameters and document kind its
    // includes depend on, and the master data's generation.
    std::unique_ptr<EmptiesLedgerWalk> m_pWalk;
    // What the rows were last written from the ledger under: the rows' set, the customer and
    // the master data's generation. Rows changed since carry a changed column; the header's
    // totals are worked out from the rows each time.
    unsigned long long m_nBuiltRowsVersion = 0;
    std::string m_BuiltRowsKey;
    // What each automatic row was last written from, in the rows' order: a row the ledger
    // gives as it gave it, and nobody changed since, is left as it is.
    std::vector<BuiltRow> m_BuiltRows;
    LedgerKeys m_LedgerKeys;
    WalkedLinesOf m_WalkedLines[2];
};

}  // namespace hubparts
