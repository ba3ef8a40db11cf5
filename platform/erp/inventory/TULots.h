#pragma once
#include "erp/inventory/TLots.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates an item's inventory lot by the item and the lot's code.
class TULots : public TableUpdater {
    DECLARE_DYNAMIC(TULots)
public:
    explicit TULots(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataStr& item, const DataStr& lot, bool lock);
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
