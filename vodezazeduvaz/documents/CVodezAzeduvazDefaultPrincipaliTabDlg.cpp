/*
 * Binds the main settings of the empties to the controls of their tab. The constructor ties three
 * controls to rules of the parameters document, and BuildDataControlLinks connects the controls to
 * the record: a radio pair for the unit, check boxes for the switches and a lookup for the
 * returned item.
 */
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultPrincipaliTabDlg.h"

#include "erp/items/HKLItemsByGoodType.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CVodezAzeduvazDefaultPrincipaliTabDlg, ParametersTab)

CVodezAzeduvazDefaultPrincipaliTabDlg::CVodezAzeduvazDefaultPrincipaliTabDlg()
    : ParametersTab("VodezAzeduvazDefaultPrincipali", IDD_DEFAULT_PRINCIPALI, _TB("Principale")) {
    RunRuleOnChange(IDC_INDIPENDENT_EMPTY, &DVodezAzeduvazDefault::DoMantieniIndipendente);
    // Both buttons of the unit pair run the same rule, so it runs whichever of them reports the
    // change.
    RunRuleOnChange(IDC_BASE_UOM_MOVIMENT, &DVodezAzeduvazDefault::DoScaricaUnMisColliChanged);
    RunRuleOnChange(IDC_PACKS_UOM_MOVIMENT, &DVodezAzeduvazDefault::DoScaricaUnMisColliChanged);
}

void CVodezAzeduvazDefaultPrincipaliTabDlg::BuildDataControlLinks() {
    DVodezAzeduvazDefault* document = GetParametersDoc();
    cratestables::TVodezAzeduvazDefault* r = GetParameters();
    if (!r) return;
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    // The unit is kept in two fields, which the group presents as one choice.
    LinkRadioGroup({{IDC_BASE_UOM_MOVIMENT, &r->BaseUoMMoviment},
                    {IDC_PACKS_UOM_MOVIMENT, &r->PacksUoMMoviment}});
    LinkColumn(*this, IDC_CONTEXT_DELIVERY, r, r->ContextDelivery, check);
    LinkColumn(*this, IDC_CONTEXT_RETURN, r, r->ContextReturn, check);
    LinkColumn(*this, IDC_CONTEXT_ONE_WAY, r, r->ContextOneWay, check);
    LinkColumn(*this, IDC_INDIPENDENT_EMPTY, r, r->IndipendentEmpty, check);
    LinkColumn(*this, IDC_PALLET_MANAGEMENT, r, r->PalletManagement, check);
    LinkColumn(*this, IDC_DISABLE_IMPORT_MSG, r, r->DisableImportMsg, check);
    // Code and description share one lookup, so the text follows the code.
    LinkColumn(*this, IDC_RETURN_EMPTY, r, r->ReturnEmpty, RUNTIME_CLASS(CStrEdit),
               document->GetReturnEmptyLookup());
    LinkDescription(IDC_RETURN_EMPTY_DESCRIPTION, "ReturnVuotiDescription",
                    document->GetReturnEmptyLookup());
}

}  // namespace cratesforms
