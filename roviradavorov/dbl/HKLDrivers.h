/*
 * Offers drivers as a hot link: the protected overrides define and then fill the query, and the
 * public getters give the current record and its code.
 */
#pragma once
#include "roviradavorov/dbl/TDrivers.h"
#include "tbges/HotKeyLink.h"

namespace haultables {

// Drivers; opens their document.
class TB_EXPORT HKLDrivers : public HotKeyLink {
    DECLARE_DYNCREATE(HKLDrivers)
public:
    HKLDrivers();
    TDrivers* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace haultables
