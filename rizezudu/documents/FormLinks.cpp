/*
 * Ties form controls and grid columns to record fields, taking a control's name from the record
 * itself.
 */
#include "rizezudu/documents/FormLinks.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlRecord.h"

namespace lendforms {

CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink) {
    // The Name field of QV_Technicians gives "QV_Technicians_Name". `column` must be a field of
    // `record`, which is asked for its name by address.
    const std::string name = record->GetTableName() + "_" + record->GetColumnName(&column);
    return form.AddLink(id, name, record, &column, controlClass, hotLink);
}

ColumnInfo* AddGridColumn(CBodyEdit& grid, const GridColumn& c) {
    ColumnInfo* info =
        grid.AddColumn(c.name, _TB(c.caption), c.style, c.id, c.column, c.controlClass, c.hotLink);
    // One nonzero size is enough to set both, the other then going as 0.
    if (info && (c.width || c.height)) info->SetCtrlSize(c.width, c.height);
    return info;
}

}  // namespace lendforms
