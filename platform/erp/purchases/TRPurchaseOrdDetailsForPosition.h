#pragma once
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the line of a purchase order at a position (its line number).
class TRPurchaseOrdDetailsForPosition : public TableReader {
    DECLARE_DYNAMIC(TRPurchaseOrdDetailsForPosition)
public:
    explicit TRPurchaseOrdDetailsForPosition(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& purchaseOrdId, const DataInt& position);
    TPurchaseOrdDetails* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_PurchaseOrdId;
    DataInt m_Position;
};

}  // namespace erp
