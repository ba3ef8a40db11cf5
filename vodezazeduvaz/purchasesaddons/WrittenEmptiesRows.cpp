/*
 * Remember takes a snapshot of the grid's rows and clears their columns' modified marks;
 * IsAsWritten later compares the grid with that snapshot, so a mark it finds was set after the
 * snapshot.
 */
#include "vodezazeduvaz/purchasesaddons/WrittenEmptiesRows.h"

#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlRecord.h"

namespace cratespurchaseshooks {

bool WrittenEmptiesRows::IsAsWritten(const std::string& key, const DBTSlaveBuffered& rows) const {
    // Equal sizes also keep the index into m_Rows below in range.
    if (!m_bKnown || key != m_Key || rows.GetRowsVersion() != m_nRowsVersion ||
        static_cast<std::size_t>(rows.GetSize()) != m_Rows.size())
        return false;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const SqlRecord* row = rows.GetRow(i);
        const Row& written = m_Rows[static_cast<std::size_t>(i)];
        // A null row answers false, even though Remember stored an empty Row in its place to keep
        // the indexes aligned.
        if (!row || row != written.record || row->GetRowId() != written.rowId ||
            row->IsStorable() != written.storable)
            return false;
        for (const SqlRecord::Column& column : row->GetColumns())
            if (column.obj->IsModified()) return false;
    }
    return true;
}

void WrittenEmptiesRows::Remember(const std::string& key, const DBTSlaveBuffered& rows) {
    m_bKnown = true;
    m_Key = key;
    m_nRowsVersion = rows.GetRowsVersion();
    m_Rows.resize(static_cast<std::size_t>(rows.GetSize()));
    for (int i = 0; i < rows.GetSize(); ++i) {
        const SqlRecord* row = rows.GetRow(i);
        m_Rows[static_cast<std::size_t>(i)] =
            row ? Row{row, row->GetRowId(), row->IsStorable()} : Row{};
        if (!row) continue;
        // Marks left by the rebuild's own writing would otherwise make the next IsAsWritten answer
        // false.
        for (const SqlRecord::Column& column : row->GetColumns()) column.obj->SetModified(false);
    }
}

void WrittenEmptiesRows::Forget() {
    m_bKnown = false;
    m_Rows.clear();
}

}  // namespace cratespurchaseshooks
