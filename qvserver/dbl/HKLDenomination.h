/*
 * Declares a typed lookup on TDenomination that HotKeyLink drives through the overrides.
 */
#pragma once
#include "qvserver/dbl/TDenomination.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Denominations; opens their document.
class TB_EXPORT HKLDenomination : public HotKeyLink {
    DECLARE_DYNCREATE(HKLDenomination)
public:
    HKLDenomination();
    TDenomination* GetRecord() const;
    // Points into the current record, so the caller must not delete it; null when there is no
    // record.
    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace hubtables
