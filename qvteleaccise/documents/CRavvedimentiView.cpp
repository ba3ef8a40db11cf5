/*
 * Connects the controls of the voluntary correction form to the document's TRavvedimenti record.
 * Period, fiscal year and tribute are linked together with a lookup taken from the document, and
 * two read-only texts show the descriptions held by the period and tribute lookups.
 */
#include "qvteleaccise/documents/CRavvedimentiView.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/documents/DRavvedimenti.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "qvteleaccise/documents/RecordLinks.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"

namespace exciseforms {

IMPLEMENT_DYNCREATE(CRavvedimentiView, CMasterFormView)

CRavvedimentiView::CRavvedimentiView() : CMasterFormView("Ravvedimenti", IDD_RAVVEDIMENTI) {}

void CRavvedimentiView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DRavvedimenti*>(GetUiDocument());
    excisetables::TRavvedimenti* r = document ? document->GetRavvedimenti() : nullptr;
    // Without a document of the expected type, or without its record, no control is linked.
    if (!r) return;
    excisetables::HKLPeriodi* periodi = document->GetPeriodiLookup();
    cratestables::HKLTributi* tributi = document->GetTributiLookup();
    const CRuntimeClass* money = RUNTIME_CLASS(CMoneyEdit);
    LinkRecordColumn(*this, IDC_RAV_PERIOD, r, r->Period, RUNTIME_CLASS(CStrCombo), periodi);
    // The description is not a column of the correction: the text is bound to the lookup's own
    // record, so it shows what that lookup has loaded and nothing of it is saved with the row.
    AddLink(IDC_RAV_PERIOD_DESCRIPTION, "Periodi", periodi->GetRecord(),
            &periodi->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkRecordColumn(*this, IDC_RAV_REFERENCE_DATE, r, r->ReferenceDate, RUNTIME_CLASS(CDateEdit));
    LinkRecordColumn(*this, IDC_RAV_REFORMATION_DATE, r, r->ReformationDate,
                     RUNTIME_CLASS(CDateEdit));
    LinkRecordColumn(*this, IDC_RAV_FISCAL_YEAR, r, r->FiscalYear, RUNTIME_CLASS(CFiscalYearCombo),
                     document->GetFiscalYearsLookup());
    LinkRecordColumn(*this, IDC_RAV_TRIBUTES_AMOUNT, r, r->TributesAmount, money);
    LinkRecordColumn(*this, IDC_RAV_LEAST_SANCTION, r, r->LeastSanction, money);
    LinkRecordColumn(*this, IDC_RAV_REDUCTION_PERC, r, r->ReductionPerc, RUNTIME_CLASS(CPercEdit));
    LinkRecordColumn(*this, IDC_RAV_SANCTION_AMOUNT, r, r->SanctionAmount, money);
    // The rate takes a money control because its column is kept as money, unlike the reduction,
    // which is a percentage.
    LinkRecordColumn(*this, IDC_RAV_LEGAL_RATE, r, r->LegalRate, money);
    LinkRecordColumn(*this, IDC_RAV_ARREAR_DAYS, r, r->ArrearDays, RUNTIME_CLASS(CIntEdit));
    LinkRecordColumn(*this, IDC_RAV_INTEREST_ON_ARREARS, r, r->InterestOnArrears, money);
    LinkRecordColumn(*this, IDC_RAV_TRIBUTE_CHARGES, r, r->TributeCharges, RUNTIME_CLASS(CStrEdit),
                     tributi);
    // Same arrangement as the period: the code belongs to the correction, its description to the
    // tribute lookup's record.
    AddLink(IDC_RAV_TRIBUTE_DESCRIPTION, "Tributi", tributi->GetRecord(),
            &tributi->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkRecordColumn(*this, IDC_RAV_NOTES, r, r->Notes, RUNTIME_CLASS(CStrEdit));
}

}  // namespace exciseforms
