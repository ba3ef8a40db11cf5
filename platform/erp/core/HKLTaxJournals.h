#pragma once
#include "erp/core/TTaxJournals.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Tax journals by code or description (derived lookups may keep to the intra-community ones).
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

}  // namespace erp
