/*
 * Derives a control's link name from the record column it shows and registers both with the form
 * in one call.
 */
#include "tbges/ColumnLink.h"

#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlRecord.h"

std::string ColumnLinkName(const SqlRecord& record, const DataObj& column) {
    const std::string name = record.GetColumnName(&column);
    // Matched by address, so column must be the record's own data object, not an equal copy.
    for (const SqlRecord::Column& bound : record.GetColumns())
        if (bound.obj == &column && bound.local) return name;
    return record.GetTableName() + "_" + name;
}

CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink) {
    return form.AddLink(id, record ? ColumnLinkName(*record, column) : std::string(), record,
                        &column, controlClass, hotLink);
}
