/*
 * Reads the storage quantities of lent goods for the customer, fiscal period and loan storage of a
 * sales document. OnDefineQuery builds the joined statement with named parameters, and
 * OnPrepareQuery fills them from the document's header and the loan parameters, so the two must
 * use the same names P1 to P5.
 */
#include "rizezudu/salesaddons/DBTFreeLoanStorage.h"

#include "erp/sales/TSaleDoc.h"
#include "qvserver/dbl/VItemsStorageQty.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTMaster.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlTable.h"

namespace lendsaleshooks {

using hubtables::VItemsStorageQty;

IMPLEMENT_DYNAMIC(DBTFreeLoanStorage, DBTSlaveBuffered)

DBTFreeLoanStorage::DBTFreeLoanStorage(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(VItemsStorageQty), document, "StorageVuoti", true, false),
      m_pFreeLoanItems(std::make_unique<lendtables::TFreeLoanItems>()) {}

// Defined where TFreeLoanItems is complete, as the unique_ptr member needs for its deletion.
DBTFreeLoanStorage::~DBTFreeLoanStorage() = default;

erp::TSaleDoc* DBTFreeLoanStorage::GetHeaderDoc() const {
    const DBTMaster* master = GetDocument() ? GetDocument()->GetMaster() : nullptr;
    // Null when there is no document or master, or when the master's record is not a sales
    // document; OnPrepareQuery copes with that.
    return master ? dynamic_cast<erp::TSaleDoc*>(master->GetRecord()) : nullptr;
}

VItemsStorageQty* DBTFreeLoanStorage::GetFreeLoanStorage() const {
    return dynamic_cast<VItemsStorageQty*>(GetCurrentRow());
}

VItemsStorageQty* DBTFreeLoanStorage::GetFreeLoanStorage(int row) const {
    return dynamic_cast<VItemsStorageQty*>(GetRow(row));
}

void DBTFreeLoanStorage::OnDefineQuery() {
    auto& x = *dynamic_cast<VItemsStorageQty*>(GetRecord());
    auto& y = *m_pFreeLoanItems;
    // Joined on the item code and filtered on IsFreeLoan, so quantities of items not marked as
    // lent goods are left out. The joined record is a member because the table is given its
    // address.
    m_pTable->AddJoin(&y);
    m_pTable->SelectAll();
    m_pTable->SetFilter(m_pTable->GetColumnName(x.Item) + " = " + m_pTable->GetColumnName(y.Item));
    m_pTable->AddFilterParam(x.Specificator, "P1");
    m_pTable->AddFilterParam(x.FiscalYear, "P2");
    m_pTable->AddFilterParam(x.FiscalPeriod, "P3");
    m_pTable->AddFilterParam(x.Storage, "P4");
    m_pTable->AddFilterParam(y.IsFreeLoan, "P5");
    m_pTable->AddSortColumn(x.Item);
}

// The loan storage is read again at each read: the parameters may have changed meanwhile.
void DBTFreeLoanStorage::OnPrepareQuery() {
    const erp::TSaleDoc* header = GetHeaderDoc();
    const DataDate date = header ? header->DocumentDate : DataDate();
    const CompanyInfo* company = AfxGetCompanyInfo();
    DataStr storage;
    lendtables::TRFreeLoanDefault parameters(GetDocument());
    if (parameters.FindRecord() == TableReader::FOUND)
        storage = parameters.GetRecord()->FreeLoanStorage;
    // Without a header the customer and the date are empty, and the query still runs with those
    // values. The storage is likewise empty when no parameters are found.
    m_pTable->SetParamValue("P1", header ? header->CustSupp : DataStr());
    m_pTable->SetParamValue("P2", DataInt(company->GetFiscalYear(date, 0)));
    m_pTable->SetParamValue("P3", DataInt(company->GetFiscalPeriodNo(date)));
    m_pTable->SetParamValue("P4", storage);
    m_pTable->SetParamValue("P5", DataBool(true));
}

DataObj* DBTFreeLoanStorage::GetDuplicateKeyPos(SqlRecord* record) {
    // Item alone is the key by which rows are compared for duplicates.
    auto* row = dynamic_cast<VItemsStorageQty*>(record);
    return row ? &row->Item : nullptr;
}

}  // namespace lendsaleshooks
