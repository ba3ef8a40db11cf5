#include "dezudareduvurodo/components/PlanLinesQuery.h"

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace tradeparts {

PlanLinesQuery::PlanLinesQuery(const CRuntimeClass* linesClass)
    : m_pLines(dynamic_cast<tradetables::TDiscountLines*>(linesClass->CreateObject())) {
    if (!m_pLines) return;
    m_pTable = std::make_unique<SqlTable>(m_pLines.get());
    m_pTable->Open(false, false, true);
    m_pTable->SelectAll();
    if (auto* item = dynamic_cast<tradetables::TItemDiscountLines*>(m_pLines.get())) {
        m_pTable->AddFilterParam(item->Item, "P1");
        m_bByItem = true;
    }
    m_pTable->AddFilterParam(m_pLines->Supplier, "P2");
    m_pTable->AddFilterParam(m_pLines->Startingdate, "P3", "<=");
    m_pTable->AddFilterParam(m_pLines->IsDisabled, "P4");
    m_pTable->AddFilterParam(m_pLines->FiscalYear, "P5");
    m_pTable->AddSortColumn(m_pLines->Line);
}

PlanLinesQuery::~PlanLinesQuery() {
    if (m_pTable) m_pTable->Close();
}

// The end date is tested on the rows read (an empty end is none).
std::string PlanLinesQuery::Load(const DataDate& when, const DataStr& supplier,
                                 const DataStr& item) {
    if (!m_pTable) return {};
    // Plan lines run from day to day: a date that carries a time (a report's) is its day, so a
    // line that ends that day still applies.
    DataDate date(when);
    date.SetFullDate(false);
    if (m_bByItem) m_pTable->SetParamValue("P1", item);
    m_pTable->SetParamValue("P2", supplier);
    m_pTable->SetParamValue("P3", date);
    m_pTable->SetParamValue("P4", DataBool(false));
    m_pTable->SetParamValue("P5", DataInt(AfxGetCompanyInfo()->GetFiscalYear(date, 0)));
    std::string discounts;
    for (m_pTable->Query(); !m_pTable->IsEOF(); m_pTable->MoveNext()) {
        if (!m_pLines->Endingdate.IsEmpty() && m_pLines->Endingdate.Compare(date) < 0) continue;
        DiscountString::AppendToken(discounts, m_pLines->DiscountType.GetValue(),
                                    m_pLines->DiscountValue.GetValue());
    }
    return discounts;
}

}  // namespace tradeparts
