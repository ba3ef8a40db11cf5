/*
 * Binds the fields of the reason being edited to the controls of its form. Each link joins a
 * control id, a column of the document's record, a control class and, for storages and
 * specificators, a lookup owned by the document. The document must therefore have attached its
 * master and lookups before the links are built.
 */
#include "erp/inventory/DInventoryReasonsView.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLStorages.h"
#include "erp/inventory/CPhaseAndActionTabManager.h"
#include "erp/inventory/DInventoryReasons.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace reasons_ids;

IMPLEMENT_DYNCREATE(DInventoryReasonsView, CMasterFormView)

DInventoryReasonsView::DInventoryReasonsView()
    : CMasterFormView("InventoryReasons", IDD_INVENTORY_REASONS) {}

void DInventoryReasonsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DInventoryReasons*>(GetUiDocument());
    TInventoryReasons* r = document ? document->GetReason() : nullptr;
    // Without the expected document or its record no control is linked, nor is the tab manager
    // added.
    if (!r) return;
    // Builds the link name from the table's static name, an underscore and the column's name. The
    // column is identified by its address within the record, so it must be a member of `r` itself,
    // not a copy.
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* lookup = nullptr) {
        AddLink(id,
                std::string(TInventoryReasons::GetStaticName()) + "_" + r->GetColumnName(&column),
                r, &column, control, lookup);
    };
    using P = DInventoryReasons::Phase;
    link(IDC_REASON, r->Reason, RUNTIME_CLASS(CStrEdit));
    link(IDC_DESCRIPTION, r->Description, RUNTIME_CLASS(CStrEdit));
    link(IDC_PHASE1_INITIAL, r->Phase1InitialAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_PHASE1_RECEIVED, r->Phase1ReceivedAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_PHASE1_ISSUED, r->Phase1IssuedAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_PHASE2_INITIAL, r->Phase2InitialAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_PHASE2_RECEIVED, r->Phase2ReceivedAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_PHASE2_ISSUED, r->Phase2IssuedAction, RUNTIME_CLASS(CEnumCombo));
    link(IDC_STORAGE, r->Storage, RUNTIME_CLASS(CStrEdit), document->GetStorageLink());
    link(IDC_STORAGE_PHASE1, r->StoragePhase1, RUNTIME_CLASS(CStrEdit),
         document->GetPhaseStorageLink(P::PHASE1));
    link(IDC_SPECIFICATOR_TYPE_PHASE1, r->SpecificatorTypePhase1, RUNTIME_CLASS(CEnumCombo));
    // The control keeps this one lookup object for good: when the type changes, the document
    // switches the lookup between customers and suppliers, and the link need not be built again.
    link(IDC_SPECIFICATOR_PHASE1, r->SpecificatorPhase1, RUNTIME_CLASS(CStrEdit),
         document->GetSpecificatorLink(P::PHASE1));
    link(IDC_STORAGE_PHASE2, r->StoragePhase2, RUNTIME_CLASS(CStrEdit),
         document->GetPhaseStorageLink(P::PHASE2));
    link(IDC_SPECIFICATOR_TYPE_PHASE2, r->SpecificatorTypePhase2, RUNTIME_CLASS(CEnumCombo));
    link(IDC_SPECIFICATOR_PHASE2, r->SpecificatorPhase2, RUNTIME_CLASS(CStrEdit),
         document->GetSpecificatorLink(P::PHASE2));
    link(IDC_KIND, r->Kind, RUNTIME_CLASS(CEnumCombo));
    link(IDC_INVOICEABLE, r->Invoiceable, RUNTIME_CLASS(CBoolButton));
    // The tab manager is added by its runtime class, so this view needs no pointer to it.
    AddTabManager(IDC_REASON_TABS, RUNTIME_CLASS(CPhaseAndActionTabManager),
                  "CPhaseAndActionTabManager");
}

}  // namespace erp
