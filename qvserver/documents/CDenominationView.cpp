/*
 * Links three edit controls to the code, description and notes of the record held by the
 * DDenomination document. With another document, or no record, it makes no links.
 */
#include "qvserver/documents/CDenominationView.h"

#include "qvserver/documents/DDenomination.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDenominationView, CMasterFormView)

void CDenominationView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DDenomination*>(GetUiDocument());
    hubtables::TDenomination* record = document ? document->GetDenomination() : nullptr;
    if (!record) return;
    // The link names are built as table name, underscore and column, so they follow the record's
    // table name.
    const std::string table = record->GetTableName() + "_";
    AddLink(IDC_DENOMINATION, table + "Denomination", record, &record->Denomination,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DENOMINATION_DESCRIPTION, table + "Description", record, &record->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DENOMINATION_NOTES, table + "Notes", record, &record->Notes,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace hubforms
