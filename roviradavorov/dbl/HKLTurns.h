/*
 * Declares a HotKeyLink over TTurns records: two overrides define the query and prepare its
 * parameters, and GetRecord gives the current row with its own type.
 */
#pragma once
#include "roviradavorov/dbl/TTurns.h"
#include "tbges/HotKeyLink.h"

namespace haultables {

// Delivery turns; opens their document.
class TB_EXPORT HKLTurns : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTurns)
public:
    HKLTurns();
    TTurns* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace haultables
