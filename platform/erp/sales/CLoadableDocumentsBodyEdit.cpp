/*
 * Sets up a grid over a fixed set of rows: the columns are bound to the fields of the row block's
 * prototype record, and the user can work on the rows listed but not change which ones they are.
 */
#include "erp/sales/CLoadableDocumentsBodyEdit.h"

#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/SalesBatchIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CLoadableDocumentsBodyEdit, CBodyEdit)

CLoadableDocumentsBodyEdit::CLoadableDocumentsBodyEdit() : CBodyEdit("LoadableDocuments") {}

void CLoadableDocumentsBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTLoadableDocuments*>(GetRows());
    TLoadableDocument* rec = rows ? rows->GetPrototype() : nullptr;
    // Without a prototype there is nothing to bind, so the grid gets no columns and the row
    // commands stay as they were.
    if (!rec) return;
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(false);
    AddColumn("Selected", "Sel.", 0, ids::DocumentsLoadingSelected, &rec->l_Selected,
              RUNTIME_CLASS(CBoolButton));
    AddColumn("DocId", "Id", 0, ids::DocumentsLoadingDocId, &rec->l_DocId,
              RUNTIME_CLASS(CLongStatic));
    AddColumn("DocNo", "Numero", 0, ids::DocumentsLoadingDocNo, &rec->l_DocNo,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("DocDate", "Data", 0, ids::DocumentsLoadingDocDate, &rec->l_DocDate,
              RUNTIME_CLASS(CDateStatic));
}

}  // namespace erp
