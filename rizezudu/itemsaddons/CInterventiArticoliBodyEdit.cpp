/*
 * Builds the columns of the plan grid from a local table, binding each to a field of the plan's
 * record. The two code columns also get the lookups owned by CDArticoliRizezudu, which is reached
 * through the plan's document.
 */
#include "rizezudu/itemsaddons/CInterventiArticoliBodyEdit.h"

#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"
#include "rizezudu/itemsaddons/DBTInterventionItems.h"
#include "rizezudu/itemsaddons/LendItemsHooksIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace lenditemshooks {

IMPLEMENT_DYNCREATE(CInterventiArticoliBodyEdit, CBodyEdit)

void CInterventiArticoliBodyEdit::Customize() {
    auto* plan = dynamic_cast<DBTInterventionItems*>(GetRows());
    lendtables::TInterventionItems* row = plan ? plan->GetInterventionItems() : nullptr;
    // The columns point at the fields of this record, so without a plan there is nothing to bind
    // and the grid gets no columns.
    if (!row) return;
    const auto* clientDoc = dynamic_cast<const CDArticoliRizezudu*>(
        plan->GetDocument()->GetClientDoc(RUNTIME_CLASS(CDArticoliRizezudu)));
    // If the client document is not found, both lookups are null and the code columns are still
    // added, just without a lookup.
    HotKeyLink* types = clientDoc ? clientDoc->GetHKLInterventi() : nullptr;
    HotKeyLink* technicians = clientDoc ? clientDoc->GetHKLTecnici() : nullptr;
    struct Column {
        const char* name;
        UINT id;
        DataObj* data;
        const CRuntimeClass* control;
        HotKeyLink* lookup = nullptr;
        bool wide = false;
    };
    // Columns are added in this order. The ids of Intervento and Tecnico are the ones whose value
    // changes CDArticoliRizezudu handles; its handlers then fill the two description columns.
    const Column columns[] = {
        {"Riga", IDC_INT_RIGA, &row->Line, RUNTIME_CLASS(CIntEdit)},
        {"Intervento", IDC_INT_INTERVENTO, &row->Intervention, RUNTIME_CLASS(CStrEdit), types},
        {"DescriIntervento", IDC_INT_DESCRI_INTERVENTO, &row->DescriIntervention,
         RUNTIME_CLASS(CStrEdit), nullptr, true},
        {"Tecnico", IDC_INT_TECNICO, &row->Technician, RUNTIME_CLASS(CStrEdit), technicians},
        {"DescriTecnico", IDC_INT_DESCRI_TECNICO, &row->DescriTechnician, RUNTIME_CLASS(CStrEdit),
         nullptr, true},
        {"Intervento ogni (gg)", IDC_INT_INTERVALLO, &row->Interval, RUNTIME_CLASS(CIntEdit)},
        {"Intervento non oltre (gg)", IDC_INT_NON_OLTRE, &row->NotFurther, RUNTIME_CLASS(CIntEdit)},
        {"Ore Intervento", IDC_INT_ORE, &row->Hours, RUNTIME_CLASS(CLongEdit)},
        {"Note", IDC_INT_NOTE, &row->Notes, RUNTIME_CLASS(CStrEdit), nullptr, true},
    };
    for (const Column& c : columns) {
        // One string serves both as the column's name and, through _TB, as its title.
        ColumnInfo* info = AddColumn(c.name, _TB(c.name), 0, c.id, c.data, c.control, c.lookup);
        if (info && c.wide) info->SetCtrlSize(32, 4);
    }
}

}  // namespace lenditemshooks
