#pragma once
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads one line of a purchase document by the document's id and the line's number.
class TRPurchaseDocDetail : public TableReader {
    DECLARE_DYNAMIC(TRPurchaseDocDetail)
public:
    explicit TRPurchaseDocDetail(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& purchaseDocId, const DataInt& line);
    TPurchaseDocDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_PurchaseDocId;
    DataInt m_Line;
};

}  // namespace erp
