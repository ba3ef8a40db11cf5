/*
 * Brings a ledger into step with the rows of a document while working out as few lines as it can.
 * Walk first lets SyncLines match the ledger's line list to the rows, judged by two counters and
 * the row count, then runs SyncLine over the edited line and the new ones, or over every line.
 * SyncLine asks what a line brings only when its inputs differ from those kept. IsUpToDate makes
 * the same comparisons without changing the ledger or the counters.
 */
#include "qvserver/components/EmptiesLedgerWalk.h"

#include <utility>

#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlRecord.h"

namespace hubparts {

void EmptiesLedgerWalk::Forget() {
    m_Ledger.Clear();
    m_Key.clear();
}

bool EmptiesLedgerWalk::SyncLines(DBTSlaveBuffered& lines) {
    const std::size_t size = static_cast<std::size_t>(lines.GetSize());
    const unsigned long long version = lines.GetRowsVersion();
    if (version == m_nRowsVersion && m_Ledger.GetSize() == size) return true;
    // Lines added after the others and nothing else: the new ones alone.
    const std::size_t known = m_Ledger.GetSize();
    const unsigned long long additions = lines.GetRowsAppended();
    // An append moves size, version and additions by the same amount: with 3 lines known and
    // counters at 10 and 4, two added lines give 5, 12 and 6. The size is compared first because
    // the unsigned subtraction would wrap.
    bool appended = known <= size && version - m_nRowsVersion == size - known &&
                    additions - m_nRowsAppended == size - known;
    m_nRowsVersion = version;
    m_nRowsAppended = additions;
    if (appended && known > 0)
        appended = m_Ledger.GetRecord(known - 1) == lines.GetRow(static_cast<int>(known - 1));
    if (appended) {
        for (std::size_t i = m_Ledger.GetSize(); i < size; ++i)
            m_Ledger.AppendLine(lines.GetRow(static_cast<int>(i)));
        return true;
    }
    // Lines removed, inserted, moved or put back as they were: every line is looked at again.
    std::vector<SqlRecord*> records(size);
    for (std::size_t i = 0; i < size; ++i) records[i] = lines.GetRow(static_cast<int>(i));
    m_Ledger.SetLines(records);
    return false;
}

void EmptiesLedgerWalk::SyncLine(DBTSlaveBuffered& lines, std::size_t index, const Lines& walked) {
    SqlRecord* record = lines.GetRow(static_cast<int>(index));
    GridLine line;
    if (!record || !walked.lineOf(record, line)) return;
    const bool storable = record->IsStorable();
    walked.look(line, storable);
    // Taken after `look`, which may write to the line, so that the inputs hold what it left there.
    const EmptiesLedger::LineInputs inputs = EmptiesLedger::LineInputs::Of(line, storable);
    if (m_Ledger.IsUpToDate(index, inputs)) return;
    std::vector<GridInclude> includes;
    // A line that is not storable is set with no includes, which takes away what it brought
    // before.
    if (storable) walked.includesOf(line, includes);
    m_Ledger.SetLine(index, inputs, std::move(includes));
}

void EmptiesLedgerWalk::Walk(DBTSlaveBuffered& lines, const std::string& key, SqlRecord* edited,
                             bool everyLine, const Lines& walked) {
    if (key != m_Key) {
        m_Ledger.Clear();
        m_Key = key;
        // One past the current version makes the difference in SyncLines wrap to the largest
        // unsigned value, so neither shortcut there matches and the lines are read in full.
        m_nRowsVersion = lines.GetRowsVersion() + 1;
    }
    const std::size_t known = m_Ledger.GetSize();
    if (!SyncLines(lines)) everyLine = true;
    if (everyLine) {
        // Lines whose inputs still match are skipped even here; it takes another key, which clears
        // the ledger, to have them brought again.
        for (std::size_t i = 0; i < m_Ledger.GetSize(); ++i) SyncLine(lines, i, walked);
        return;
    }
    for (std::size_t i = known; i < m_Ledger.GetSize(); ++i) SyncLine(lines, i, walked);
    const long index = edited ? m_Ledger.IndexOf(edited) : -1;
    if (index >= 0 && static_cast<std::size_t>(index) < known)
        SyncLine(lines, static_cast<std::size_t>(index), walked);
}

bool EmptiesLedgerWalk::IsUpToDate(
    DBTSlaveBuffered& lines, const std::string& key, SqlRecord* edited, const Lines& walked,
    const std::function<bool(const GridLine&)>& bringsNothing) const {
    if (key != m_Key || m_Ledger.IsChanged()) return false;
    const std::size_t size = static_cast<std::size_t>(lines.GetSize());
    const std::size_t known = m_Ledger.GetSize();
    const unsigned long long version = lines.GetRowsVersion();
    if (version != m_nRowsVersion || known != size) {
        // Lines added after the others and nothing else, as SyncLines tells them.
        if (known > size || version - m_nRowsVersion != size - known ||
            lines.GetRowsAppended() - m_nRowsAppended != size - known)
            return false;
        if (known > 0 && m_Ledger.GetRecord(known - 1) != lines.GetRow(static_cast<int>(known - 1)))
            return false;
        for (std::size_t i = known; i < size; ++i) {
            GridLine line;
            SqlRecord* record = lines.GetRow(static_cast<int>(i));
            if (record && walked.lineOf(record, line) && !bringsNothing(line)) return false;
        }
    }
    const long index = edited ? m_Ledger.IndexOf(edited) : -1;
    // The edited record may be none of the ledger's lines, or one of the added ones already
    // checked above.
    if (index < 0) return true;
    SqlRecord* record = lines.GetRow(static_cast<int>(index));
    GridLine line;
    if (!record || !walked.lineOf(record, line)) return true;
    const bool storable = record->IsStorable();
    walked.look(line, storable);
    return m_Ledger.IsUpToDate(static_cast<std::size_t>(index),
                               EmptiesLedger::LineInputs::Of(line, storable));
}

}  // namespace hubparts
