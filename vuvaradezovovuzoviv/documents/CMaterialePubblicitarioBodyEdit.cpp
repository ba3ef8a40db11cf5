/*
 * Builds the columns of the movement's lines grid on two sources. The fields come from the
 * prototype record of the rows buffer, while the item lookup comes from the document, which is
 * reached through the parent form.
 */
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioBodyEdit.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CMaterialePubblicitarioBodyEdit, CBodyEdit)

void CMaterialePubblicitarioBodyEdit::Customize() {
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DMaterialePubblicitario*>(form->GetUiDocument()) : nullptr;
    auto* lines = dynamic_cast<DBTAdvMaterialDetail*>(GetRows());
    pacttables::TAdvMaterialDetail* line = lines ? lines->GetPrototype() : nullptr;
    // Both are needed before the first column is added: the line for the field addresses and the
    // document for the item lookup. If either is missing the grid gets no columns, rather than
    // some of them.
    if (!document || !line) return;
    AddColumn("Stato", _TB("Stato"), 0, IDC_MAT_LINE_STATUS, &line->AdvStatus,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("Articolo", _TB("Articolo"), 0, IDC_MAT_LINE_ITEM, &line->Item,
              RUNTIME_CLASS(CStrEdit), document->GetHKLItems());
    // The description is bound to a static control, so it is shown and not typed. Its size can be
    // set only on a column that was really made, hence the test on the returned pointer.
    if (ColumnInfo* description =
            AddColumn("Descrizione", _TB("Descrizione"), 0, IDC_MAT_LINE_DESCRIPTION,
                      &line->l_Description, RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2);
    AddColumn("Quantità", _TB("Quantità"), 0, IDC_MAT_LINE_QTY, &line->Qty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("Tot.Doc.", _TB("Tot.Doc."), 0, IDC_MAT_LINE_TOT_DOCUMENT, &line->TotDocument,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("Maturato", _TB("Maturato"), 0, IDC_MAT_LINE_MATURED, &line->Matured,
              RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace pactforms
