/*
 * Declares a reader that takes an id in FindRecord and gives the header through GetRecord;
 * m_SaleDocId carries the id from FindRecord to the protected overrides.
 */
#pragma once
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/DataLng.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a sales document header by its id.
class TRSaleDoc : public TableReader {
    DECLARE_DYNAMIC(TRSaleDoc)
public:
    explicit TRSaleDoc(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& saleDocId);
    TSaleDoc* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_SaleDocId;
};

}  // namespace erp
