/*
 * Lays out the grid of customers for the budget copy. The columns are tied to the fields of the
 * prototype row supplied by DBTCopiaBudget: a tick box, the customer code and the company name,
 * the last two as static text.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CCopiaBudgetBodyEdit.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTCopiaBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CCopiaBudgetBodyEdit, CBodyEdit)

CCopiaBudgetBodyEdit::CCopiaBudgetBodyEdit() : CBodyEdit("CopiaBudget") {}

void CCopiaBudgetBodyEdit::Customize() {
    // Rows of another type, or none, give a null prototype: the assertion reports it and the grid
    // is left without columns.
    const auto* rows = dynamic_cast<DBTCopiaBudget*>(GetRows());
    TCopiaBudget* r = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(r, "pColInfo")) return;
    // AddColumn is called inside the assertion, so the macro must evaluate its condition in every
    // build; a standard assert would drop the columns under NDEBUG.
    TB_ASSERT(
        AddColumn("Sel.", _TB("Sel."), 0, IDC_COPIA_COL_SEL, &r->l_Sel, RUNTIME_CLASS(CBoolButton)),
        "pColInfo");
    TB_ASSERT(AddColumn("Cliente", _TB("Cliente"), 0, IDC_COPIA_COL_CLIENTE, &r->CustSupp,
                        RUNTIME_CLASS(CStrStatic)),
              "pColInfo");
    TB_ASSERT(AddColumn("CompName", _TB("Rag.Soc."), 0, IDC_COPIA_COL_COMPNAME, &r->CompanyName,
                        RUNTIME_CLASS(CStrStatic)),
              "pColInfo");
    // Rows can be taken out but not typed in: the code and name are static, so a new row could not
    // be filled by hand.
    EnableDeleteRow(true);
    EnableInsertRow(false);
    EnableAddRow(false);
}

}  // namespace pactbatches
