#pragma once
#include "erp/sales/TSaleDocDetail.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a sales document line by its document id and line number.
class TRSaleDocDetail : public TableReader {
    DECLARE_DYNAMIC(TRSaleDocDetail)
public:
    explicit TRSaleDocDetail(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& saleDocId, const DataInt& line);
    TSaleDocDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_SaleDocId;
    DataInt m_Line;
};

}  // namespace erp
