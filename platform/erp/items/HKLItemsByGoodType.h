#pragma once
#include "erp/items/HKLItems.h"

namespace erp {

// Items of one kind: goods, services, or every item.
class HKLItemsByGoodType : public HKLItems {
    DECLARE_DYNCREATE(HKLItemsByGoodType)
public:
    // The selector is the value IsGood must hold; any other value takes every item.
    enum GoodType : int { SERVICES = 0, GOODS = 1, ALL_ITEMS = 2 };

    explicit HKLItemsByGoodType(int goodType = ALL_ITEMS) : m_GoodType(goodType) {}
    void SetGoodType(int goodType) { m_GoodType = goodType; }
    int GetGoodType() const { return m_GoodType; }

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    bool FiltersGoodType() const { return m_GoodType == SERVICES || m_GoodType == GOODS; }

    int m_GoodType;
};

}  // namespace erp
