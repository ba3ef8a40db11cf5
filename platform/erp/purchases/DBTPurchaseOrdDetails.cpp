#include "erp/purchases/DBTPurchaseOrdDetails.h"

#include <algorithm>

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTPurchaseOrdDetails, DBTSlaveBuffered)

DBTPurchaseOrdDetails::DBTPurchaseOrdDetails(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TPurchaseOrdDetails), document, "PurchaseOrdDetails") {}

TPurchaseOrdDetails* DBTPurchaseOrdDetails::GetLine(int row) const {
    return dynamic_cast<TPurchaseOrdDetails*>(GetRow(row));
}

TPurchaseOrdDetails* DBTPurchaseOrdDetails::GetPrototype() const {
    return dynamic_cast<TPurchaseOrdDetails*>(GetRecord());
}

TPurchaseOrder* DBTPurchaseOrdDetails::GetOrder() const {
    return dynamic_cast<TPurchaseOrder*>(GetMasterRecord());
}

void DBTPurchaseOrdDetails::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->PurchaseOrdId, "P1");
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTPurchaseOrdDetails::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetOrder()->PurchaseOrdId);
}

void DBTPurchaseOrdDetails::CopyHeader(TPurchaseOrdDetails& line) const {
    line.PurchaseOrdId = GetOrder()->PurchaseOrdId;
    line.Supplier = GetOrder()->Supplier;
}

void DBTPurchaseOrdDetails::OnPrepareRow(int, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseOrdDetails*>(record);
    CopyHeader(*line);
    int highest = 0;
    for (int i = 0; i < GetSize(); ++i) highest = std::max(highest, int(GetLine(i)->Line));
    line->Line = highest + 1;
}

void DBTPurchaseOrdDetails::OnPreparePrimaryKey(int, SqlRecord* record) {
    CopyHeader(*dynamic_cast<TPurchaseOrdDetails*>(record));
}

DataObj* DBTPurchaseOrdDetails::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TPurchaseOrdDetails*>(record);
    if (!line->Item.IsEmpty()) return nullptr;
    SetError(cwsprintf("Purchase order line %d has no item", int(line->Line)), &line->Item);
    return &line->Item;
}

}  // namespace erp
