/*
 * Builds the columns of the bands grid, binding each to a field of the prototype record that the
 * rows buffer supplies.
 */
#include "vuvaradezovovuzoviv/documents/CAdvCategoryBodyEdit.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/documents/DBTAdvCategoryDetail.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CAdvCategoryBodyEdit, CBodyEdit)

void CAdvCategoryBodyEdit::Customize() {
    auto* bands = dynamic_cast<DBTAdvCategoryDetail*>(GetRows());
    pacttables::TAdvCategoryDetail* band = bands ? bands->GetPrototype() : nullptr;
    // The columns are given addresses of fields in the prototype, so without a rows buffer of the
    // expected type the grid is left with no columns.
    if (!band) return;
    AddColumn("Riga", _TB("Riga"), 0, IDC_CAT_BAND_LINE, &band->Line, RUNTIME_CLASS(CIntEdit));
    AddColumn("Fino A", _TB("Fino A"), 0, IDC_CAT_BAND_UPTO, &band->UpTo,
              RUNTIME_CLASS(CDoubleEdit));
    AddColumn("Matura", _TB("Matura"), 0, IDC_CAT_BAND_MATURED, &band->Matured,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("Ogni", _TB("Ogni"), 0, IDC_CAT_BAND_EVERY, &band->Every, RUNTIME_CLASS(CDoubleEdit));
}

}  // namespace pactforms
