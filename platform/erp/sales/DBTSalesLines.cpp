/*
 * Numbers the rows of a sales document, hands out their lasting sub-ids and refuses a row whose
 * discount formula is not valid. Inserting or deleting a row renumbers from that row on, while
 * StoredLineNumber and KeepSubId serve the derived classes. The fields themselves are reached
 * through LineOf, DiscountFormulaOf and SubIdOf, which know the record class.
 */
#include "erp/sales/DBTSalesLines.h"

#include <algorithm>
#include <cstdint>

#include "erp/core/DiscountFormula.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlRecord.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSalesLines, DBTSlaveBuffered)

DBTSalesLines::DBTSalesLines(const CRuntimeClass* lineClass, CAbstractFormDoc* document,
                             const std::string& name)
    : DBTSlaveBuffered(lineClass, document, name, true, false) {}

int DBTSalesLines::StoredLineNumber(int row) const {
    int number = 1;
    // If the middle one of three rows is not storable, the row at index 2 gets number 2, so the
    // stored lines have no gap.
    for (int i = 0; i < row; ++i) number += GetRow(i)->IsStorable() ? 1 : 0;
    return number;
}

void DBTSalesLines::KeepSubId(int row, SqlRecord& line) const {
    DataLng* subId = SubIdOf(line);
    if (!subId) return;
    std::int32_t highest = 0;
    bool taken = false;
    for (int i = 0; i < GetSize(); ++i) {
        SqlRecord* other = GetRow(i);
        if (other == &line) continue;
        const DataLng& id = *SubIdOf(*other);
        highest = std::max<std::int32_t>(highest, id);
        taken = taken || (i < row && other->IsStorable() && id == *subId);
    }
    // The rows as read count too, so the sub-id of a deleted line is not given to another: with 1
    // and 2 left and 5 among the old rows, the next is 6.
    for (int i = 0; i < GetOldSize(); ++i)
        highest = std::max<std::int32_t>(highest, *SubIdOf(*GetOldRow(i)));
    if (subId->IsEmpty() || taken) *subId = highest + 1;
}

DataObj* DBTSalesLines::OnCheckPrimaryKey(int row, SqlRecord* record) {
    DataStr& discount = DiscountFormulaOf(*record);
    if (DiscountFormula::IsValid(discount)) return nullptr;
    SetError(cwsprintf("Line %d: the discount \"%s\" is not valid", row + 1,
                       discount.GetString().c_str()),
             &discount);
    return &discount;
}

void DBTSalesLines::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) LineOf(*GetRow(i)) = i + 1;
}

void DBTSalesLines::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTSalesLines::OnAfterDeleteRow(int row) {
    Renumber(row);
}

}  // namespace erp
