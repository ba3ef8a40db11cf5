#pragma once
#include "erp/sales/TSaleOrdDetails.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a sale-order line by its order id and line number.
class TRSaleOrdDetails : public TableReader {
    DECLARE_DYNAMIC(TRSaleOrdDetails)
public:
    explicit TRSaleOrdDetails(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& saleOrdId, const DataInt& line);
    TSaleOrdDetails* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_SaleOrdId;
    DataInt m_Line;
};

}  // namespace erp
