/*
 * Binds the supplier, its company name and the two dates of CModScontoCommDoc to the form's
 * controls, so that what is typed lands directly in the document's fields.
 */
#include "dezudareduvurodo/batchdocuments/CModScontoCommView.h"

#include "dezudareduvurodo/batchdocuments/CModScontoCommDoc.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/TCustSupp.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CModScontoCommView, CMasterFormView)

CModScontoCommView::CModScontoCommView()
    : CMasterFormView("ModificaScontoCommerciale", IDD_MOD_SCONTO_COMM) {}

void CModScontoCommView::BuildDataControlLinks() {
    auto* d = dynamic_cast<CModScontoCommDoc*>(GetUiDocument());
    // Without the expected document or its supplier hotlink no control is linked, since the links
    // below dereference both.
    if (!d || !d->GetHKLSupplier()) return;
    AddLink(IDC_MSC_FORNITORE, "Fornitore", nullptr, &d->m_Fornitore, RUNTIME_CLASS(CStrEdit),
            d->GetHKLSupplier());
    // The name is read from the hotlink's own record, not from a field of the document.
    erp::TCustSupp* supplier = d->GetHKLSupplier()->GetRecord();
    AddLink(IDC_MSC_COMPNAME, "CompName", supplier, &supplier->CompanyName,
            RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_MSC_DA_DATA, "DaData", nullptr, &d->DaData, RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_MSC_A_DATA, "AData", nullptr, &d->AData, RUNTIME_CLASS(CDateEdit));
}

}  // namespace tradebatches
