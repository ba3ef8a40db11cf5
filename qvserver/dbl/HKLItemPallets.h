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
    erp::TItemsComparableUoM* GetRecord() const;

    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    DataStr m_Item;
};

}  // namespace hubtables
