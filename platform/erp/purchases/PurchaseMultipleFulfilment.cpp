/*
 * Holds the rows of a multiple fulfilment with a flag that tells a filled but empty list from
 * none.
 */
#include "erp/purchases/PurchaseMultipleFulfilment.h"

#include <utility>

namespace erp {

void PurchaseMultipleFulfilment::Fill(std::vector<Row> rows) {
    m_Rows = std::move(rows);
    m_bAvailable = true;
}

void PurchaseMultipleFulfilment::Clear() {
    m_Rows.clear();
    m_bAvailable = false;
}

}  // namespace erp
