/*
 * Ties the three cascade check boxes to the flags of the document's parameters row. The row comes
 * from the document's master, so the master must be attached before the links are built.
 */
#include "dezudareduvurodo/documents/CDezudAreduvurodoDefaultView.h"

#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/documents/DDezudAreduvurodoDefault.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace tradeforms {

using tradetables::TPianoDefault;

IMPLEMENT_DYNCREATE(CDezudAreduvurodoDefaultView, CMasterFormView)

void CDezudAreduvurodoDefaultView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DDezudAreduvurodoDefault*>(GetUiDocument());
    TPianoDefault* row = document ? document->GetPianoDefault() : nullptr;
    // Without the expected document or its row there is no field to link, so the boxes are left
    // alone.
    if (!row) return;
    const struct {
        UINT id;
        DataBool* column;
        const char* text;
    } flags[] = {
        {IDC_DEFAULT_INVOICE_SCALARE, &row->InvoiceScalare,
         "Gestione della Scontistica in Fattura a Scalare"},
        {IDC_DEFAULT_ADMIN_SCALARE, &row->AdminScalare,
         "Gestione della Scontistica Amministrativa a Scalare"},
        {IDC_DEFAULT_COMM_SCALARE, &row->CommScalare,
         "Gestione della Scontistica Commerciale a Scalare"},
    };
    for (const auto& flag : flags) {
        // Joins table and column name, as in "QV_SuppAgreementsDefault_InvoiceScalare", which is
        // also the key used to enter the value from outside.
        const std::string name =
            std::string(TPianoDefault::GetStaticName()) + "_" + row->GetColumnName(flag.column);
        if (CParsedCtrl* box = AddLink(flag.id, name, row, flag.column, RUNTIME_CLASS(CBoolButton)))
            box->SetWindowText(_TB(flag.text));
    }
}

}  // namespace tradeforms
