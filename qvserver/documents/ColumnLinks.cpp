#include "qvserver/documents/ColumnLinks.h"

#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlRecord.h"

namespace hubforms {

CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink) {
    const std::string name = record->GetTableName() + "_" + record->GetColumnName(&column);
    return form.AddLink(id, name, record, &column, controlClass, hotLink);
}

DCalicoreDefault* GetCalicoreDefaultDoc(CParsedForm& form) {
    return dynamic_cast<DCalicoreDefault*>(form.GetUiDocument());
}

}  // namespace hubforms
