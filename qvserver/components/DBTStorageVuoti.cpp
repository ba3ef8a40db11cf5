/*
 * Loads the stock rows of returnable empties for one customer and storage, in the fiscal period of
 * a date. These three values come from SetSelection or, failing that, from the document's
 * CDGrigliaVuoti, and FindData settles which before the base class searches. OnDefineQuery lays
 * out the joined query and OnPrepareQuery fills its parameters from the selection.
 */
#include "qvserver/components/DBTStorageVuoti.h"

#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

using hubtables::VItemsStorageQty;

IMPLEMENT_DYNAMIC(DBTStorageVuoti, DBTSlaveBuffered)

DBTStorageVuoti::DBTStorageVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTStorageVuoti(recordClass, document, "StorageVuoti") {}

// The TVuoti record is a member because the query joins to it by address, so it has to live as
// long as the table uses it.
DBTStorageVuoti::DBTStorageVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                 const std::string& name)
    : DBTSlaveBuffered(recordClass, document, name, true, false),
      m_pVuoti(std::make_unique<hubtables::TVuoti>(true)) {}

DBTStorageVuoti::~DBTStorageVuoti() = default;

// Gives null for a record of another class. OnDefineQuery uses the result unchecked, so the record
// class given to the constructor must be VItemsStorageQty or derive from it.
VItemsStorageQty* DBTStorageVuoti::GetStorageVuoti() const {
    return dynamic_cast<VItemsStorageQty*>(GetRecord());
}

VItemsStorageQty* DBTStorageVuoti::GetStorageVuoti(int nRow) const {
    return dynamic_cast<VItemsStorageQty*>(GetRow(nRow));
}

erp::TSaleDoc* DBTStorageVuoti::GetHeaderDoc() const {
    const DBTMaster* master = GetDocument() ? GetDocument()->GetMaster() : nullptr;
    return master ? dynamic_cast<erp::TSaleDoc*>(master->GetRecord()) : nullptr;
}

// From here on the given values win: while the flag is set, FindData does not ask the grid.
void DBTStorageVuoti::SetSelection(const DataStr& customer, const DataStr& storage,
                                   const DataDate& docDate) {
    m_Customer = customer;
    m_Storage = storage;
    m_DocDate = docDate;
    m_bHasSelection = true;
}

// Leaves the flag unset, so each search takes the grid's current values again. Without a grid the
// members stay as they were.
bool DBTStorageVuoti::TakeGridSelection() {
    CAbstractFormDoc* document = GetDocument();
    auto* grid =
        document
            ? dynamic_cast<CDGrigliaVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)))
            : nullptr;
    if (!grid) return false;
    m_Customer = grid->RitornaCustomer();
    m_Storage = grid->RitornaStorageVuoti();
    m_DocDate = grid->RitornaDocDate();
    return true;
}

bool DBTStorageVuoti::FindData(bool prepareOld) {
    if (m_bHasSelection || TakeGridSelection()) return DBTSlaveBuffered::FindData(prepareOld);
    // Without the grid's customer, storage and date there is nothing to show.
    RemoveAll();
    // The block counts as loaded though no query ran, and the rows of an earlier selection are
    // gone.
    m_bLoaded = true;
    return false;
}

void DBTStorageVuoti::OnDefineQuery() {
    auto& x = *GetStorageVuoti();
    auto& y = *m_pVuoti;
    m_pTable->AddJoin(&y);
    m_pTable->SelectAll();
    // Ties each stock row to the empty with the same code. Without this condition every stock row
    // would pair with every row of the joined table.
    m_pTable->SetFilter(m_pTable->GetColumnName(x.Item) + " = " + m_pTable->GetColumnName(y.Empty));
    m_pTable->AddSortColumn(x.Storage);
    m_pTable->AddSortColumn(x.Item);
    m_pTable->AddFilterParam(x.Specificator, "P1");
    m_pTable->AddFilterParam(x.Storage, "P2");
    m_pTable->AddFilterParam(x.FiscalYear, "P5");
    m_pTable->AddFilterParam(x.FiscalPeriod, "P6");
    m_pTable->AddFilterParam(y.IsEmpty, "P7");
    m_pTable->AddFilterParam(y.IsOneWay, "P8");
}

// The customer is matched against the specificator column. The date only chooses year and period:
// if periods are months, 5 March and 20 March show the same rows. P7 and P8 keep items marked as
// empties and leave out the one-way ones.
void DBTStorageVuoti::OnPrepareQuery() {
    const CompanyInfo* company = AfxGetCompanyInfo();
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_Storage);
    m_pTable->SetParamValue("P5", DataInt(company->GetFiscalYear(m_DocDate, 0)));
    m_pTable->SetParamValue("P6", DataInt(company->GetFiscalPeriodNo(m_DocDate)));
    m_pTable->SetParamValue("P7", DataBool(true));
    m_pTable->SetParamValue("P8", DataBool(false));
}

DataObj* DBTStorageVuoti::GetDuplicateKeyPos(SqlRecord* pRec) {
    auto* rec = dynamic_cast<VItemsStorageQty*>(pRec);
    if (!TB_ASSERT(pRec && pRec->IsKindOf((VItemsStorageQty::GetThisClass())),
                   "DBTStorageVuoti::GetDuplicateKeyPos") ||
        !rec)
        return nullptr;
    // Specificator, storage, year and period are the same in all rows of the query, so the item is
    // the column to point at.
    return &rec->Item;
}

// The text needs only the static table name, so it is built even when the assertion fails.
std::string DBTStorageVuoti::GetDuplicateKeyMsg(SqlRecord* pRec) {
    TB_ASSERT(pRec && pRec->IsKindOf((VItemsStorageQty::GetThisClass())),
              "DBTStorageVuoti::GetDuplicateKeyMsg");
    return cwsprintf("Chiave duplicata nel record %s", VItemsStorageQty::GetStaticName());
}

}  // namespace hubparts
