/*
 * Links the three boxes of the wine code form (code, description and notes) straight to the
 * columns of the document's master record. Each link is named after the record's table and the
 * column, so the form holds no data of its own.
 */
#include "qvserver/documents/CWineCodesView.h"

#include "qvserver/documents/DWineCodes.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CWineCodesView, CMasterFormView)

void CWineCodesView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DWineCodes*>(GetUiDocument());
    hubtables::TWineCodes* record = document ? document->GetWineCodes() : nullptr;
    // With a document of another class, or one without its record, the form stays unlinked.
    if (!record) return;
    const std::string table = record->GetTableName() + "_";
    AddLink(IDC_WINE_CODE, table + "WineCode", record, &record->WineCode, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_WINE_CODE_DESCRIPTION, table + "Description", record, &record->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_WINE_CODE_NOTES, table + "Notes", record, &record->Notes, RUNTIME_CLASS(CStrEdit));
}

}  // namespace hubforms
