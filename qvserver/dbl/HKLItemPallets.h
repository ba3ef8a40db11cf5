#pragma once
#include "erp/items/TItemsComparableUoM.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// The units of measure of an item that are pallets; of every item while no item is set.
class TB_EXPORT HKLItemPallets : public HotKeyLink {
    DECLARE_DYNCREATE(HKLItemPallets)
public:
    HKLItemPallets();

    // An empty code lifts the filter.
    void SetItem(const DataStr& item) { m_Item = item; }
    // The item's own units only, its code read at each query: a code typed after the lookup
    // was prepared counts, and an empty code (a new item not yet named) lists nothing.
    void FollowItem(const DataStr* item) { m_pFollowed = item; }
    erp::TItemsComparableUoM* GetRecord() const;

    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    bool IsFiltered() const { return m_pFollowed || !m_Item.IsEmpty(); }

    DataStr m_Item;
    const DataStr* m_pFollowed = nullptr;
};

}  // namespace hubtables
