/*
 * Links the first two boxes of a form to the first two columns of the master record, so that
 * simple code tables need no linking code of their own.
 */
#include "erp/core/CCodeDescriptionView.h"

#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

namespace erp {

IMPLEMENT_DYNAMIC(CCodeDescriptionView, CMasterFormView)

CCodeDescriptionView::CCodeDescriptionView(const std::string& name, UINT dialogId)
    : CMasterFormView(name, dialogId), m_DialogId(dialogId) {}

void CCodeDescriptionView::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    SqlRecord* record =
        document && document->GetMaster() ? document->GetMaster()->GetRecord() : nullptr;
    // Columns are taken by position: the record must bind its code first and its description
    // second.
    if (!record || record->GetColumns().size() < 2) return;
    UINT id = m_DialogId;
    for (size_t i = 0; i < 2; ++i) {
        const SqlRecord::Column& column = record->GetColumns()[i];
        // The number is raised before use: dialog 10540 gives controls 10541 and 10542.
        AddLink(++id, record->GetTableName() + "_" + column.name, record, column.obj,
                RUNTIME_CLASS(CStrEdit));
    }
}

}  // namespace erp
