#pragma once
#include "erp/sales/TSaleDocShipping.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the shipping data of a sales document by its id.
class TRSaleDocShipping : public TableReader {
    DECLARE_DYNAMIC(TRSaleDocShipping)
public:
    explicit TRSaleDocShipping(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& saleDocId);
    TSaleDocShipping* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_SaleDocId;
};

}  // namespace erp
