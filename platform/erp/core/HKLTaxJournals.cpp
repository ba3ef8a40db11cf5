/*
 * Finds tax journals, either all of them or the intra-community ones alone. The choice is made in
 * the constructor and kept in m_bIntraOnly, which both query methods read: one declares the Intra
 * filter, the other sets it.
 */
#include "erp/core/HKLTaxJournals.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLTaxJournals, HotKeyLink)

HKLTaxJournals::HKLTaxJournals() : HKLTaxJournals(false) {}

// Derived lookups pass true here; the public constructor passes false. Nothing changes the flag
// later, so the definition and the preparation of a query cannot disagree on it.
HKLTaxJournals::HKLTaxJournals(bool intraOnly)
    : HotKeyLink(RUNTIME_CLASS(TTaxJournals), "ERP.Accounting.Documents.TaxJournals"),
      m_bIntraOnly(intraOnly) {
    MustExistData(true);
}

TTaxJournals* HKLTaxJournals::GetRecord() const {
    return RecordAs<TTaxJournals>("HKLTaxJournals::GetRecord");
}

DataObj* HKLTaxJournals::GetDataObj() const {
    TTaxJournals* rec = GetRecord();
    return rec ? &rec->TaxJournal : nullptr;
}

void HKLTaxJournals::OnDefineQuery(SelectionType selectionType) {
    TTaxJournals* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->TaxJournal, rec->Description, selectionType, ComboQuery::NO_CONDITION);
    // Applies to direct access too: with the flag set, the typed code of an ordinary journal finds
    // no row.
    if (m_bIntraOnly) m_pTable->AddFilterParam(rec->IsIntra, "Intra");
}

void HKLTaxJournals::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLTaxJournals::OnPrepareQuery");
    if (m_bIntraOnly) m_pTable->SetParamValue("Intra", DataBool(true));
}

}  // namespace erp
