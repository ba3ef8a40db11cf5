#pragma once
// The bills of lading the multiple fulfilment form offered an invoice: every bill it listed,
// ticked or not, with its id and document type. The form fills it before it loads the ticked
// bills' lines; the invoice's save summarises the ticked bills (SummarisedBills).
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"

namespace erp {

class PurchaseMultipleFulfilment {
public:
    struct Row {
        DataBool selected;
        DataLng sourceId;
        DataEnum sourceType;
    };

    // Whether a multiple fulfilment filled it for the document being entered.
    bool IsAvailable() const { return m_bAvailable; }
    const std::vector<Row>& GetRows() const { return m_Rows; }
    void Fill(std::vector<Row> rows);
    void Clear();

private:
    std::vector<Row> m_Rows;
    bool m_bAvailable = false;
};

}  // namespace erp
