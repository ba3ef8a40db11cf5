/*
 * Declares a lookup whose result is the Category field of its record; the two protected overrides
 * define the query and then prepare it for each search.
 */
#pragma once
#include "erp/core/TCustomerCategories.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Customer categories by code or description.
class HKLCustomerCtg : public HotKeyLink {
    DECLARE_DYNCREATE(HKLCustomerCtg)
public:
    HKLCustomerCtg();
    TCustomerCategories* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
