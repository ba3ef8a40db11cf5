/*
 * Binds a set of yes/no options of the DCalicoreDefault record to check boxes, one column to each
 * box. The tab only makes the links. What happens when a box changes is decided in
 * CCalicoreDefaultView, which matches the same control identifiers to rules of the document.
 */
#include "qvserver/documents/CCalicoreDefaultPrincipaliTabDlg.h"

#include "qvserver/documents/CalicoreDefaultIds.h"
#include "qvserver/documents/ColumnLinks.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultPrincipaliTabDlg, CTabDialog)

CCalicoreDefaultPrincipaliTabDlg::CCalicoreDefaultPrincipaliTabDlg()
    : CTabDialog("VuotiVenditeDefaultPrincipali", IDD_CALICORE_DEFAULT_PRINCIPALI) {}

void CCalicoreDefaultPrincipaliTabDlg::BuildDataControlLinks() {
    DCalicoreDefault* document = GetCalicoreDefaultDoc(*this);
    hubtables::TCalicoreDefault* r = document ? document->GetCalicoreDefault() : nullptr;
    // A different kind of document, or one without its record, leaves the tab unlinked.
    if (!r) return;
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    // This box and the next exclude each other: the view keeps exactly the one last ticked and
    // then runs DoScaricaUnMisColliChanged.
    LinkColumn(*this, IDC_PACKS_UOM_MOVIMENT, r, r->PacksUoMMoviment, check);
    LinkColumn(*this, IDC_BASE_UOM_MOVIMENT, r, r->BaseUoMMoviment, check);
    LinkColumn(*this, IDC_PALLET_MANAGEMENT, r, r->PalletManagement, check);
    LinkColumn(*this, IDC_IS_PALLET_WEIGHT, r, r->IsPalletWeight, check);
    LinkColumn(*this, IDC_CONTEXT_DELIVERY, r, r->ContextDelivery, check);
    LinkColumn(*this, IDC_CONTEXT_RETURN, r, r->ContextReturn, check);
    LinkColumn(*this, IDC_CONTEXT_ONE_WAY, r, r->ContextOneWay, check);
    LinkColumn(*this, IDC_DISABLE_IMPORT_MSG, r, r->DisableImportMsg, check);
    LinkColumn(*this, IDC_MSG_DELIVERY_RETURN, r, r->MsgDeliveryReturn, check);
    // A change of this box also runs the document's DoMantieniIndipendenteChanged.
    LinkColumn(*this, IDC_INDIPENDENT_EMPTY, r, r->IndipendentEmpty, check);
    LinkColumn(*this, IDC_MSG_BOOK_INV_RETURN, r, r->MsgBookInvReturn, check);
    LinkColumn(*this, IDC_POST_BOOK_INV_RETURN, r, r->PostBookInvReturn, check);
    LinkColumn(*this, IDC_IS_INLAND_DUTY, r, r->IsInlandDuty, check);
    LinkColumn(*this, IDC_EDIT_INLAND_DUTY, r, r->EditInlandDuty, check);
}

}  // namespace hubforms
