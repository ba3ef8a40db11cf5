/*
 * Reads and writes the header of a customer quotation, found by its id or by its number.
 * OnDefineQuery declares the parameters that OnPrepareQuery fills from the record. For a new key
 * the id and the number come from SalesNumbering; the check then requires date and customer and
 * refuses a number already in use.
 */
#include "erp/sales/DBTCustQuotas.h"

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustQuotas, DBTMaster)

DBTCustQuotas::DBTCustQuotas(DCustQuota* document)
    : DBTMaster(RUNTIME_CLASS(TCustQuotas), document, "CustQuotas") {}

TCustQuotas* DBTCustQuotas::GetHeader() const {
    TB_ASSERT(GetRecord()->IsKindOf(RUNTIME_CLASS(TCustQuotas)), "DBTCustQuotas::GetHeader");
    return dynamic_cast<TCustQuotas*>(GetRecord());
}

void DBTCustQuotas::OnDefineQuery() {
    TCustQuotas* rec = GetHeader();
    m_pTable->SelectAll();
    // The id decides when there is one; the number is compared only when the id is 0. With id 15
    // the second half is false whatever the number, while with id 0 and number 42 the quotation
    // numbered 42 is found.
    m_pTable->SetFilter(cwsprintf("%s = ? OR (? = 0 AND %s = ?)",
                                  m_pTable->GetColumnName(rec->CustQuotaId).c_str(),
                                  m_pTable->GetColumnName(rec->QuotationNo).c_str()));
    m_pTable->AddParam("P1", rec->CustQuotaId);
    m_pTable->AddParam("P2", rec->CustQuotaId);
    m_pTable->AddParam("P3", rec->QuotationNo);
    m_pTable->AddSortColumn(rec->QuotationDate, true);
}

void DBTCustQuotas::OnPrepareQuery() {
    TCustQuotas* rec = GetHeader();
    m_pTable->SetParamValue("P1", rec->CustQuotaId);
    // The id is passed twice, once to be matched and once to be tested for zero.
    m_pTable->SetParamValue("P2", rec->CustQuotaId);
    m_pTable->SetParamValue("P3", rec->QuotationNo);
}

void DBTCustQuotas::OnPreparePrimaryKey() {
    TCustQuotas* rec = GetHeader();
    rec->CustQuotaId =
        SalesNumbering::TakeId(enums::ReferenceCustQuota, *rec, rec->CustQuotaId, GetDocument());
    // The number depends on the date, so none is taken while the date is empty, a case
    // OnCheckPrimaryKey refuses.
    if (!rec->QuotationDate.IsEmpty())
        rec->QuotationNo = std::to_string(
            SalesNumbering::Take(enums::ReferenceCustQuota, rec->QuotationDate, GetDocument()));
}

bool DBTCustQuotas::OnCheckPrimaryKey() {
    TCustQuotas* rec = GetHeader();
    if (rec->QuotationDate.IsEmpty()) {
        SetError("The date is required", &rec->QuotationDate);
        return false;
    }
    if (rec->CustSupp.IsEmpty()) {
        SetError("The customer is required", &rec->CustSupp);
        return false;
    }
    // Comes after the date is known to be filled in and before the check on the number, which has
    // to look at the number this save will store.
    SalesNumbering::TakeOnMove(enums::ReferenceCustQuota,
                               static_cast<TCustQuotas*>(GetOldRecord())->QuotationDate,
                               rec->QuotationDate, rec->QuotationNo, GetDocument());
    if (SalesNumbering::IsNumberUsed(*rec, rec->CustQuotaId, nullptr, rec->QuotationNo,
                                     rec->QuotationDate, GetDocument())) {
        // The message names the fiscal year because numbering is per year: the same number may
        // exist in another one.
        SetError(
            cwsprintf("The number %s is already used in %d", rec->QuotationNo.GetString().c_str(),
                      SalesNumbering::FiscalYearOf(rec->QuotationDate)),
            &rec->QuotationNo);
        return false;
    }
    return true;
}

void DBTCustQuotas::OnDisableControlsAlways() {
    // The id and the number are assigned by SalesNumbering, so the user cannot type over them.
    GetHeader()->CustQuotaId.SetReadOnly();
    GetHeader()->QuotationNo.SetReadOnly();
}

}  // namespace erp
