/*
 * Ties the branch form to its header record and to the records of two lookups, then adds the tabs.
 * Customer, branch and notes are header fields, while the two names shown beside them come from
 * the lookups.
 */
#include "rizezudu/documents/CImpiantiSedeView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "rizezudu/documents/CImpiantiSedeTabber.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/FormLinks.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CImpiantiSedeView, CMasterFormView)

void CImpiantiSedeView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DImpiantiSede*>(GetUiDocument());
    lendtables::TBranchPlants* header = document ? document->GetHeader() : nullptr;
    // A missing document also leaves the header null, so this one check covers both.
    if (!header) return;
    erp::HKLCustSupp* customer = document->GetHKLCustomer();
    erp::HKLCustSuppBranches* branch = document->GetHKLBranch();
    LinkColumn(*this, IDC_IMPIANTI_CUSTOMER, header, header->Customer, RUNTIME_CLASS(CStrEdit),
               customer);
    LinkColumn(*this, IDC_IMPIANTI_BRANCH, header, header->Branch, RUNTIME_CLASS(CStrEdit), branch);
    LinkColumn(*this, IDC_IMPIANTI_NOTES, header, header->Notes, RUNTIME_CLASS(CStrEdit));
    // Both names are bound to the lookup's own record, not to the header, so they show whatever
    // row that lookup holds at the moment.
    AddLink(IDC_IMPIANTI_BRANCH_DESCRI, "BranchDescription", branch->GetRecord(),
            &branch->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_IMPIANTI_COMP_NAME, "CompanyName", customer->GetRecord(),
            &customer->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic));
    AddTabManager(IDC_IMPIANTI_TABBER, RUNTIME_CLASS(CImpiantiSedeTabber), "ImpiantiSede");
}

}  // namespace lendforms
