/*
 * Binds the code field of the supplier's excise tab to the record held by the client document
 * CDCustSuppAccise, which it reaches through the dialog's own document.
 */
#include "qvteleaccise/custsuppaddons/CCustSuppAcciseTabDlg.h"

#include <string>

#include "qvteleaccise/custsuppaddons/CDCustSuppAccise.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace excisepartieshooks {

IMPLEMENT_DYNCREATE(CCustSuppAcciseTabDlg, CTabDialog)

void CCustSuppAcciseTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* client = document ? dynamic_cast<CDCustSuppAccise*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCustSuppAccise)))
                            : nullptr;
    excisetables::TCustSuppAccise* code = client ? client->GetCustSuppAccise() : nullptr;
    // Without the client document or its record there is no field to bind, so no link is added.
    if (!code) return;
    // The link points straight at the record's field, so the record must outlive it.
    AddLink(IDC_CUSTSUPP_ACCISA_CODE,
            std::string(excisetables::TCustSuppAccise::GetStaticName()) + "_AccisaCode", code,
            &code->AccisaCode, RUNTIME_CLASS(CStrEdit));
}

}  // namespace excisepartieshooks
