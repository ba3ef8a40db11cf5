#pragma once
#include "erp/core/TTaxJournals.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Tax journals by code or description; the intra-community ones alone for HKLIntraTaxJournals.
class HKLTaxJournals : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTaxJournals)
public:
    HKLTaxJournals();
    TTaxJournals* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    explicit HKLTaxJournals(bool intraOnly);
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    bool m_bIntraOnly = false;
};

class HKLIntraTaxJournals : public HKLTaxJournals {
    DECLARE_DYNCREATE(HKLIntraTaxJournals)
public:
    HKLIntraTaxJournals() : HKLTaxJournals(true) {}
};

}  // namespace erp
