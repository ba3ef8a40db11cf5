/*
 * Shows a customer field and the company name found for it. Both controls hang on the document's
 * lookup, so without a document or lookup no link is made.
 */
#include "qvserver/batchdocuments/CActiveDocView.h"

#include "qvserver/batchdocuments/BDActiveDoc.h"
#include "qvserver/dbl/HKLDocAttivi.h"
#include "tbgenlib/ParsedControls.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CActiveDocView, CMasterFormView)

BDActiveDoc* CActiveDocView::GetDocument() {
    return dynamic_cast<BDActiveDoc*>(GetUiDocument());
}

void CActiveDocView::BuildDataControlLinks() {
    BDActiveDoc* document = GetDocument();
    if (!document || !document->GetHKLDocAttivi()) return;
    hubtables::HKLDocAttivi* lookup = document->GetHKLDocAttivi();
    AddLink(IDC_DOCATTIVI_CUSTOMER, "Customer", nullptr, &document->GetCustomer(),
            RUNTIME_CLASS(CStrEdit), lookup);
    // The name is bound to the lookup's own record, so it shows what the lookup last read.
    hubtables::TActiveDoc* active = lookup->GetRecord();
    AddLink(IDC_DOCATTIVI_COMPNAME, "DocAttivi", active, &active->CompName,
            RUNTIME_CLASS(CStrStatic));
}

}  // namespace hubbatches
