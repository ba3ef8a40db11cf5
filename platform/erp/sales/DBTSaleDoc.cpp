/*
 * Finds, numbers and checks the header row of a sales document. The query goes by id, or by number
 * when the id is zero, within the type the document gives. OnPreparePrimaryKey sets the type, the
 * id and any automatic number; OnCheckPrimaryKey refuses an empty number, so an automatic one has
 * to be taken before it runs.
 */
#include "erp/sales/DBTSaleDoc.h"

#include <string>

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSaleDoc, DBTMaster)

DBTSaleDoc::DBTSaleDoc(DSaleDoc* document)
    : DBTMaster(RUNTIME_CLASS(TSaleDoc), document, "SaleDoc"), m_pSaleDoc(document) {}

TSaleDoc* DBTSaleDoc::GetSaleDoc() const {
    TB_ASSERT(GetRecord()->IsKindOf(RUNTIME_CLASS(TSaleDoc)), "DBTSaleDoc::GetSaleDoc");
    return dynamic_cast<TSaleDoc*>(GetRecord());
}

void DBTSaleDoc::OnDefineQuery() {
    TSaleDoc* rec = GetSaleDoc();
    m_pTable->SelectAll();
    // With id 7 the second half is false and the number is ignored. With id 0 and number 15 the
    // second half selects the documents numbered 15.
    m_pTable->SetFilter(cwsprintf("%s = ? OR (? = 0 AND %s = ?)",
                                  m_pTable->GetColumnName(rec->SaleDocId).c_str(),
                                  m_pTable->GetColumnName(rec->DocNo).c_str()));
    // The parameters stand for the question marks by position, so the id is added twice and the
    // order must match the filter.
    m_pTable->AddParam("P1", rec->SaleDocId);
    m_pTable->AddParam("P2", rec->SaleDocId);
    m_pTable->AddParam("P3", rec->DocNo);
    m_pTable->AddFilterColumn(rec->DocumentType);
    m_pTable->AddParam("P4", rec->DocumentType);
    // A number may come back in another year, so the newest date is put first and the latest
    // document is found.
    m_pTable->AddSortColumn(rec->DocumentDate, true);
}

void DBTSaleDoc::OnPrepareQuery() {
    TSaleDoc* rec = GetSaleDoc();
    m_pTable->SetParamValue("P1", rec->SaleDocId);
    m_pTable->SetParamValue("P2", rec->SaleDocId);
    m_pTable->SetParamValue("P3", rec->DocNo);
    m_pTable->SetParamValue("P4", m_pSaleDoc->GetDocTypeFromParam());
}

void DBTSaleDoc::StoreHeaderAgain() {
    if (!IsReadOnly()) Update(*GetRecord());
}

void DBTSaleDoc::OnPreparePrimaryKey() {
    TSaleDoc* rec = GetSaleDoc();
    // The type is set first because the number below is taken by type and date.
    rec->DocumentType = m_pSaleDoc->GetDocTypeFromParam();
    rec->SaleDocId =
        SalesNumbering::TakeId(SalesNumbering::SaleDocIds, *rec, rec->SaleDocId, m_pSaleDoc);
    // With an empty date no number is used up, and the check reports the missing date.
    if (m_pSaleDoc->IsAutomaticNumbering() && !rec->DocumentDate.IsEmpty())
        rec->DocNo =
            std::to_string(SalesNumbering::Take(rec->DocumentType, rec->DocumentDate, m_pSaleDoc));
}

bool DBTSaleDoc::OnCheckPrimaryKey() {
    TSaleDoc* rec = GetSaleDoc();
    if (rec->DocumentDate.IsEmpty()) {
        SetError("The document date is required", &rec->DocumentDate);
        return false;
    }
    if (rec->CustSupp.IsEmpty()) {
        SetError("The customer is required", &rec->CustSupp);
        return false;
    }
    if (rec->DocNo.IsEmpty()) {
        SetError("The document number is required", &rec->DocNo);
        return false;
    }
    // The old date goes along with the new one so that a change of date can be told. This stands
    // before the test for a used number, which reads the number and the date after it.
    if (m_pSaleDoc->IsAutomaticNumbering())
        SalesNumbering::TakeOnMove(rec->DocumentType,
                                   static_cast<TSaleDoc*>(GetOldRecord())->DocumentDate,
                                   rec->DocumentDate, rec->DocNo, m_pSaleDoc);
    if (SalesNumbering::IsNumberUsed(*rec, rec->SaleDocId, &rec->DocumentType, rec->DocNo,
                                     rec->DocumentDate, m_pSaleDoc)) {
        SetError(cwsprintf("The number %s is already used in %d", rec->DocNo.GetString().c_str(),
                           SalesNumbering::FiscalYearOf(rec->DocumentDate)),
                 &rec->DocNo);
        return false;
    }
    return true;
}

void DBTSaleDoc::OnDisableControlsAlways() {
    GetSaleDoc()->SaleDocId.SetReadOnly();
    GetSaleDoc()->DocumentType.SetReadOnly();
}

void DBTSaleDoc::OnDisableControlsForAddNew() {
    // A number typed by hand can be entered only on a new document; editing locks it under either
    // kind of numbering.
    GetSaleDoc()->DocNo.SetReadOnly(m_pSaleDoc->IsAutomaticNumbering());
}

void DBTSaleDoc::OnDisableControlsForEdit() {
    GetSaleDoc()->DocNo.SetReadOnly();
}

}  // namespace erp
