#pragma once
// The walk that keeps an empties grid's ledger up to its document's lines, the same for every
// grid: a line typed, or added after the others, is worked out alone; lines removed, inserted or
// moved, or a change of what the lines were worked out under, have every line looked at again.
// What a line brings, and how its row looks, is the document's.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "qvserver/components/EmptiesLedger.h"
#include "tbgeneric/Export.h"

class DBTSlaveBuffered;
class SqlRecord;

namespace hubparts {

struct GridInclude;
struct GridLine;

class TB_EXPORT EmptiesLedgerWalk {
public:
    // How a document's lines are walked.
    struct Lines {
        // The view of a document line; false when the record is none.
        std::function<bool(SqlRecord*, GridLine&)> lineOf;
        // Each line walked, before what it brings is looked at; `storable` when the save will
        // store the line (one it will not is no line of the document and brings nothing).
        std::function<void(GridLine&, bool storable)> look;
        // What a line the save stores brings to the rows.
        std::function<void(GridLine&, std::vector<GridInclude>&)> includesOf;
    };

    const EmptiesLedger& GetLedger() const { return m_Ledger; }
    EmptiesLedger& GetLedger() { return m_Ledger; }
    // Every line forgotten: the record was read again or prepared new.
    void Forget();
    // The ledger brought up to `lines`, worked out under `key` (another key starts it again):
    // `edited` and the lines added since worked out again, or every line with `everyLine`.
    void Walk(DBTSlaveBuffered& lines, const std::string& key, SqlRecord* edited, bool everyLine,
              const Lines& walked);
    // Whether a walk under `key` after `edited` would leave the ledger as it stands, told
    // without a look-up: no line changed since but `edited`, which has the inputs it was
    // worked out of, and lines added after the others, each of which `bringsNothing` whatever
    // the master data say.
    bool IsUpToDate(DBTSlaveBuffered& lines, const std::string& key, SqlRecord* edited,
                    const Lines& walked,
                    const std::function<bool(const GridLine&)>& bringsNothing) const;

private:
    // The ledger's lines as the document's are now; false when the lines were not only added.
    bool SyncLines(DBTSlaveBuffered& lines);
    void SyncLine(DBTSlaveBuffered& lines, std::size_t index, const Lines& walked);

    EmptiesLedger m_Ledger;
    std::string m_Key;
    unsigned long long m_nRowsVersion = 0;
    // The lines' count of additions after the others when last looked at.
    unsigned long long m_nRowsAppended = 0;
};

}  // namespace hubparts
