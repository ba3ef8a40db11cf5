/*
 * Sets up the grid of a customer's contracts as a pure display. Customize turns off row editing,
 * takes the record of the DBTContractList behind the grid and binds one read-only column to each
 * of six fields. The contract number also gets the hot link owned by the CDContrattiRizezudu
 * client document, which moves that link to the current row. The list and the client document must
 * therefore exist before the grid is customized.
 */
#include "rizezudu/custsuppaddons/CContrattiRizezuduBodyEdit.h"

#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"
#include "rizezudu/custsuppaddons/DBTContractList.h"
#include "rizezudu/custsuppaddons/LendPartiesHooksIds.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendpartieshooks {

IMPLEMENT_DYNCREATE(CContrattiRizezuduBodyEdit, CBodyEdit)

void CContrattiRizezuduBodyEdit::Customize() {
    // Switched off before the early return below, so the grid refuses row changes even when it
    // ends up without columns.
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(false);
    // Any other kind of row source gives null, and the grid then gets no columns.
    auto* list = dynamic_cast<DBTContractList*>(GetRows());
    lendtables::TContracts* row = list ? list->GetContract() : nullptr;
    if (!row) return;
    // Needed for the lookup of the number column alone; without the client document the columns
    // are still built, that one with a null lookup.
    const auto* clientDoc = dynamic_cast<const CDContrattiRizezudu*>(
        list->GetDocument()->GetClientDoc(RUNTIME_CLASS(CDContrattiRizezudu)));
    // The lookup defaults to null, so columns without a hot link can leave it out.
    struct Column {
        const char* name;
        const char* title;
        UINT id;
        DataObj* data;
        const CRuntimeClass* control;
        HotKeyLink* lookup = nullptr;
    };
    // The data pointers refer to fields of the list's own record, not to copies, so that record
    // has to outlive the grid's use of them.
    const Column columns[] = {
        {"NrContratto", "Nr.Contratto", IDC_CONTR_NUMERO, &row->ContractNo,
         RUNTIME_CLASS(CStrStatic), clientDoc ? clientDoc->GetHKLContratti() : nullptr},
        {"DataContratto", "Data Contratto", IDC_CONTR_DATA, &row->ContractDate,
         RUNTIME_CLASS(CDateStatic)},
        {"DataScadenza", "Data Scadenza", IDC_CONTR_SCADENZA, &row->ExpirationDate,
         RUNTIME_CLASS(CDateStatic)},
        {"Restituito", "Restituito", IDC_CONTR_RESTITUITO, &row->IsRendered,
         RUNTIME_CLASS(CBoolButton)},
        {"DataRestituzione", "Data Restituzione", IDC_CONTR_DATA_RESTITUZIONE, &row->ReturnDate,
         RUNTIME_CLASS(CDateStatic)},
        {"Notes", "Note", IDC_CONTR_NOTE, &row->Notes, RUNTIME_CLASS(CStrStatic)},
    };
    for (const Column& c : columns) {
        ColumnInfo* info = AddColumn(c.name, _TB(c.title), 0, c.id, c.data, c.control, c.lookup);
        // A column that could not be added is skipped and the others still go in.
        if (!info) continue;
        info->SetReadOnly(true);
        if (c.id == IDC_CONTR_NOTE) info->SetCtrlSize(32, 2);
    }
}

}  // namespace lendpartieshooks
