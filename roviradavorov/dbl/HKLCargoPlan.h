#pragma once
#include "roviradavorov/dbl/TCargoPlan.h"
#include "tbges/HotKeyLink.h"

namespace haultables {

// Cargo plans by number, the latest first; opens their document.
class TB_EXPORT HKLCargoPlan : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCargoPlan)
public:
    HKLCargoPlan();
    TCargoPlan* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace haultables
