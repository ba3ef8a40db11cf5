#pragma once
#include "erp/purchases/TPurchaseDocShipping.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the shipping data of a purchase document by its id (0 is an empty query).
class TRPurchaseDocShipping : public TableReader {
    DECLARE_DYNAMIC(TRPurchaseDocShipping)
public:
    explicit TRPurchaseDocShipping(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& purchaseDocId);
    TPurchaseDocShipping* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_PurchaseDocId;
};

}  // namespace erp
