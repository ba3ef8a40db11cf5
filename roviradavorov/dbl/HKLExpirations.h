/*
 * Offers the kinds of expiry as a hot link, with a typed record and its code for callers and two
 * overrides that define and then fill the query.
 */
#pragma once
#include "roviradavorov/dbl/TExpirations.h"
#include "tbges/HotKeyLink.h"

namespace haultables {

// Kinds of expiry date; opens their document.
class TB_EXPORT HKLExpirations : public HotKeyLink {
    DECLARE_DYNCREATE(HKLExpirations)
public:
    HKLExpirations();
    TExpirations* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace haultables
