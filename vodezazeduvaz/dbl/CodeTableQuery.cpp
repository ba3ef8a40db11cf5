/*
 * Builds and fills the lookup query for a table with a code and a description.
 * DefineCodeTableQuery selects the columns and declares one parameter, P1, against the searched
 * column; PrepareCodeTableQuery then gives P1 its value. Both must receive the same selection
 * type, since it decides whether P1 exists and whether it is compared by equality or by LIKE.
 */
#include "vodezazeduvaz/dbl/CodeTableQuery.h"

#include "tbgeneric/DataStr.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

void DefineCodeTableQuery(SqlTable& table, DataStr& code, DataStr& description,
                          HotKeyLink::SelectionType selectionType) {
    table.SelectAll();
    switch (selectionType) {
        case HotKeyLink::DIRECT_ACCESS:
            table.AddFilterColumn(code, "");
            table.AddParam("P1", code);
            table.AddSortColumn(code);
            break;
        // The combo list is searched and sorted by code, like the upper button; only the lower
        // button turns to the description.
        case HotKeyLink::UPPER_BUTTON:
        case HotKeyLink::COMBO_ACCESS:
            table.SetFilter(cwsprintf("%s LIKE ?", table.GetColumnName(code).c_str()));
            table.AddParam("P1", code);
            table.AddSortColumn(code);
            break;
        case HotKeyLink::LOWER_BUTTON:
            table.SetFilter(cwsprintf("%s LIKE ?", table.GetColumnName(description).c_str()));
            table.AddParam("P1", description);
            table.AddSortColumn(description);
            break;
        // Other selection types get no filter, no order and no P1, so the prepare step must leave
        // P1 alone for them too.
        default:
            break;
    }
}

void PrepareCodeTableQuery(SqlTable& table, DataObj* value, HotKeyLink::SelectionType selectionType,
                           const char* method) {
    // A missing value searches for the empty code rather than reading through null.
    DataStr none;
    if (!TB_ASSERT(value, method)) value = &none;
    TB_ASSERT(value->IsKindOf(RUNTIME_CLASS(DataStr)), method);
    switch (selectionType) {
        case HotKeyLink::DIRECT_ACCESS:
            table.SetParamValue("P1", *value);
            break;
        // These three share one branch because P1 has the same name whether it stands for the code
        // or the description.
        case HotKeyLink::UPPER_BUTTON:
        case HotKeyLink::LOWER_BUTTON:
        case HotKeyLink::COMBO_ACCESS:
            table.SetParamLike("P1", *value);
            break;
        default:
            break;
    }
}

}  // namespace cratestables
