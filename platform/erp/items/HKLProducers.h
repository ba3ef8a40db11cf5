#pragma once
#include "erp/items/TProducers.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// The producers by code or description; a typed code must exist.
class HKLProducers : public HotKeyLink {
    DECLARE_DYNCREATE(HKLProducers)
public:
    HKLProducers();
    TProducers* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
