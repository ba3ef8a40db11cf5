/*
 * Drives the form on which corrections are entered and browsed. The constructor routes one control
 * change and four navigation commands to handlers that reach the record through the master.
 * OnAttachData creates that master and the three lookups; OnPrepareAuxData uses two of those
 * lookups without testing them, so it depends on OnAttachData having run first.
 */
#include "qvteleaccise/documents/DRavvedimenti.h"

#include <vector>

#include "erp/core/HKLCompanyFiscalYears.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/RecordNavigation.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"

namespace exciseforms {

using excisetables::TRavvedimenti;

IMPLEMENT_DYNCREATE(DRavvedimenti, CAbstractFormDoc)

DRavvedimenti::DRavvedimenti() {
    // Corrections are browsed in the order of their date, the number telling apart two of
    // one day.
    const auto navigate = [this](RecordStep step) {
        // The date is the leading key, so number 7 of one day comes before number 5 of the next
        // day.
        if (TRavvedimenti* r = GetRavvedimenti())
            NavigateRecord(*this, step, {&r->ReformationDate, &r->IdReformation});
    };
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_RAV_RETTIFICA, [this] { OnRettificaChange(); })
        .Command(ID_NAV_FIRST_RECORD, [navigate] { navigate(RecordStep::FIRST); })
        .Command(ID_NAV_PREV_RECORD, [navigate] { navigate(RecordStep::PREV); })
        .Command(ID_NAV_NEXT_RECORD, [navigate] { navigate(RecordStep::NEXT); })
        .Command(ID_NAV_LAST_RECORD, [navigate] { navigate(RecordStep::LAST); });
}

DBTRavvedimenti* DRavvedimenti::GetDBTRavvedimenti() const {
    return dynamic_cast<DBTRavvedimenti*>(GetMaster());
}

TRavvedimenti* DRavvedimenti::GetRavvedimenti() const {
    DBTRavvedimenti* master = GetDBTRavvedimenti();
    return master ? master->GetRavvedimenti() : nullptr;
}

bool DRavvedimenti::OnAttachData() {
    SetFormTitle(_TB("Ravvedimenti"));
    auto* master = new DBTRavvedimenti(this);
    m_pFiscalYears = new erp::HKLCompanyFiscalYears;
    m_pTributi = new cratestables::HKLTributi;
    m_pPeriodi = new excisetables::HKLPeriodi;
    // The vector of base pointers lets one loop give three different lookup types the same
    // settings.
    for (HotKeyLink* lookup : std::vector<HotKeyLink*>{m_pFiscalYears, m_pTributi, m_pPeriodi}) {
        AttachHotLink(lookup, "");
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
    }
    Attach(master);
    return GetMaster() != nullptr;
}

// A new correction shows the number after the highest stored one; the save takes it again.
bool DRavvedimenti::OnPrepareAuxData() {
    TRavvedimenti* record = GetRavvedimenti();
    if (!record) return true;
    // Limited to NEW because numbering a record that is being browsed or edited would overwrite
    // its stored number. With 41 as the highest stored number, a new record shows 42.
    if (GetFormMode() == NEW)
        record->IdReformation = DBTRavvedimenti::NextIdReformation(GetReadOnlySqlSession());
    // Done in every form mode, after the null test, because both searches take their key from the
    // record's own fields.
    m_pTributi->FindRecord(&record->TributeCharges);
    m_pPeriodi->FindRecord(&record->Period);
    return true;
}

void DRavvedimenti::OnRettificaChange() {
    // Only the locking depends on the master; the view is refreshed either way.
    if (DBTRavvedimenti* master = GetDBTRavvedimenti()) master->LockRectificationDate();
    UpdateDataView();
}

}  // namespace exciseforms
