/*
 * Names a control's link after its record's table and column, then leaves the linking to the form.
 */
#include "qvteleaccise/documents/RecordLinks.h"

#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlRecord.h"

namespace exciseforms {

CParsedCtrl* LinkRecordColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                              const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink) {
    // `column` has to be a field of `record`, which is dereferenced here without a null test.
    const std::string name = record->GetTableName() + "_" + record->GetColumnName(&column);
    return form.AddLink(id, name, record, &column, controlClass, hotLink);
}

}  // namespace exciseforms
