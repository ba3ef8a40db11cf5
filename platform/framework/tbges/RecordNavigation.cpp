/*
 * Steps through a master's stored records by reading the whole table again at each call, sorted by
 * the browse columns, into a list of cloned rows. The shown record is located in that list, the
 * step becomes an index, and the row there is assigned to the master record for the document to
 * browse.
 */
#include "tbges/RecordNavigation.h"

#include <memory>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace {

// The same column of another record of the class.
DataObj* ColumnOf(const SqlRecord& from, const DataObj* column, const SqlRecord& to) {
    const int index = from.GetIndexFromDataObj(column);
    return index >= 0 && index < to.GetSize() ? to.GetAt(index).obj : nullptr;
}

// The browse columns must tell rows apart: among several matching rows, the last one read becomes
// the current one.
bool SameRow(const SqlRecord& shown, const SqlRecord& row, const std::vector<DataObj*>& order) {
    for (const DataObj* column : order) {
        const DataObj* other = ColumnOf(shown, column, row);
        if (!other || !column->IsEqual(*other)) return false;
    }
    return true;
}

}  // namespace

bool NavigateRecord(CAbstractFormDoc& document, RecordStep step,
                    const std::vector<DataObj*>& browseOrder) {
    DBTMaster* master = document.GetMaster();
    if (!master || document.GetFormMode() != CAbstractFormDoc::BROWSE) return false;
    SqlRecord* shown = master->GetRecord();
    // The query reads into a clone, so the shown record keeps its values for the comparison with
    // each row.
    std::unique_ptr<SqlRecord> row = shown->Clone();
    SqlTable table(row.get(), document.GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    for (const DataObj* column : browseOrder)
        if (DataObj* sorted = ColumnOf(*shown, column, *row)) table.AddSortColumn(*sorted);
    table.Query();
    if (table.IsEmpty()) return false;

    std::vector<std::unique_ptr<SqlRecord>> rows;
    int current = -1;
    for (; !table.IsEOF(); table.MoveNext()) {
        // Without a record shown `current` stays -1, which the steps below take as no position.
        if (document.HasRecord() && SameRow(*shown, *row, browseOrder))
            current = static_cast<int>(rows.size());
        rows.push_back(row->Clone());
    }
    const int last = static_cast<int>(rows.size()) - 1;
    int target = 0;
    switch (step) {
        case RecordStep::FIRST:
            target = 0;
            break;
        case RecordStep::LAST:
            target = last;
            break;
        case RecordStep::NEXT:
            target = current < 0 ? 0 : current + 1;
            break;
        case RecordStep::PREV:
            target = current < 0 ? last : current - 1;
            break;
    }
    // With three rows and the third shown, next gives 3, past the last index 2; previous from the
    // first gives -1.
    if (target < 0 || target > last || target == current) return false;
    const std::unique_ptr<SqlRecord> kept = shown->Clone();
    shown->Assign(*rows[static_cast<size_t>(target)]);
    // The document browses by what the master record holds, so a refused browse must put the kept
    // values back.
    if (document.BrowseRecord()) return true;
    shown->Assign(*kept);
    return false;
}
