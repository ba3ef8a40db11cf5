#pragma once
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the header of a purchase document by its id (0 is an empty query).
class TRPurchaseDoc : public TableReader {
    DECLARE_DYNAMIC(TRPurchaseDoc)
public:
    explicit TRPurchaseDoc(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& purchaseDocId);
    TPurchaseDoc* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_PurchaseDocId;
};

}  // namespace erp
