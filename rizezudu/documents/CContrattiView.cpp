/*
 * Ties the controls of the contract form to the fields of the contract's header record and then
 * adds the tabs. Document and record are fetched first, and without them neither controls nor tabs
 * are set up. The fields are listed in a local table that one loop works through.
 */
#include "rizezudu/documents/CContrattiView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/HKLSaleDoc.h"
#include "rizezudu/documents/CContrattiTabber.h"
#include "rizezudu/documents/DContratti.h"
#include "rizezudu/documents/FormLinks.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CContrattiView, CMasterFormView)

void CContrattiView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DContratti*>(GetUiDocument());
    // Null when there is no contract document, so the check on the header alone also guards the
    // calls on the document further down.
    lendtables::TContracts* testa = document ? document->GetTesta() : nullptr;
    if (!testa) return;
    // The column member is a reference, so each control is tied to the header's own field and not
    // to a copy. Only the customer and the sales document number carry a lookup; the customer's
    // name uses a static control.
    const struct {
        UINT id;
        DataObj& column;
        const CRuntimeClass* control;
        HotKeyLinkObj* lookup;
    } links[] = {
        {IDC_CONTRATTI_CONTRACT_NO, testa->ContractNo, RUNTIME_CLASS(CStrEdit), nullptr},
        {IDC_CONTRATTI_CONTRACT_DATE, testa->ContractDate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_CONTRATTI_EXPIRATION_DATE, testa->ExpirationDate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_CONTRATTI_IS_RENDERED, testa->IsRendered, RUNTIME_CLASS(CBoolButton), nullptr},
        {IDC_CONTRATTI_RETURN_DATE, testa->ReturnDate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_CONTRATTI_IS_DISABLED, testa->IsDisabled, RUNTIME_CLASS(CBoolButton), nullptr},
        {IDC_CONTRATTI_CUSTOMER, testa->Customer, RUNTIME_CLASS(CStrEdit),
         document->GetHKLCustomer()},
        {IDC_CONTRATTI_COMP_NAME, testa->CompName, RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_CONTRATTI_DOC_NO, testa->DocNo, RUNTIME_CLASS(CStrEdit), document->GetHKLSaleDoc()},
        {IDC_CONTRATTI_DOC_DATE, testa->DocDate, RUNTIME_CLASS(CDateEdit), nullptr},
        {IDC_CONTRATTI_TOTAL, testa->TotContract, RUNTIME_CLASS(CMoneyEdit), nullptr},
        {IDC_CONTRATTI_NOTES, testa->Notes, RUNTIME_CLASS(CStrEdit), nullptr},
    };
    for (const auto& link : links)
        LinkColumn(*this, link.id, testa, link.column, link.control, link.lookup);
    AddTabManager(IDC_CONTRATTI_TABBER, RUNTIME_CLASS(CContrattiTabber), "ContrattiTabber");
}

}  // namespace lendforms
