#pragma once
#include "erp/items/TCommodityCtg.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// The commodity categorys by code or description; a typed code must exist.
class HKLCommodityCtg : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCommodityCtg)
public:
    HKLCommodityCtg();
    TCommodityCtg* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
