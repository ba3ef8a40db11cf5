#include "erp/purchases/PurchaseMultipleFulfilment.h"

#include <utility>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

void PurchaseMultipleFulfilment::Fill(std::vector<Row> rows) {
    m_Rows = std::move(rows);
    m_bAvailable = true;
}

void PurchaseMultipleFulfilment::Clear() {
    m_Rows.clear();
    m_bAvailable = false;
}

bool PurchaseMultipleFulfilment::MarkSummarised(SqlSession* session) const {
    for (const Row& row : m_Rows) {
        if (!row.selected || row.sourceType != DataEnum(enums::PurchaseDocBillOfLading)) continue;
        TPurchaseDoc header;
        SqlTable table(&header, session);
        table.SelectAll();
        table.AddFilterParam(header.PurchaseDocId, "PurchaseDocId");
        table.Open(true);
        table.SetParamValue("PurchaseDocId", row.sourceId);
        table.Query();
        if (table.IsEOF()) return false;
        table.Edit();
        header.Invoiced = true;
        table.Update();
    }
    return true;
}

}  // namespace erp
