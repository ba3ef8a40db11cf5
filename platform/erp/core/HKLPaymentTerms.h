/*
 * Declares a lookup whose result is the Payment field of its record, with the query's definition
 * and preparation kept for the base class to call.
 */
#pragma once
#include "erp/core/TPaymentTerms.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Payment terms by code or description.
class HKLPaymentTerms : public HotKeyLink {
    DECLARE_DYNCREATE(HKLPaymentTerms)
public:
    HKLPaymentTerms();
    TPaymentTerms* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
