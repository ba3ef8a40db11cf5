#pragma once
#include <string>

#include "erp/items/TItem.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Items by code or description; opens the item document. Derived lookups narrow the rows
// with conditions added after the ones of this class.
class HKLItems : public HotKeyLink {
    DECLARE_DYNCREATE(HKLItems)
public:
    HKLItems();
    TItem* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the description.
    std::string FormatComboItem(SqlRecord* record) override;
    // Leaves out the items no longer in use, also when their code is typed.
    void SetSkipDisabled(bool skip) { m_bSkipDisabled = skip; }
    bool IsSkipDisabled() const { return m_bSkipDisabled; }

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    bool m_bSkipDisabled = false;
};

}  // namespace erp
