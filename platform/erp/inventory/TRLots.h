#pragma once
#include "erp/inventory/TLots.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Reads an item's inventory lot by the item and the lot's code.
class TRLots : public TableReader {
    DECLARE_DYNAMIC(TRLots)
public:
    explicit TRLots(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& item, const DataStr& lot);
    TLots* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_Lot;
};

}  // namespace erp
