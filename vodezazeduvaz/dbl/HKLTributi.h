/*
 * Declares the hotlink that selects a tribute, with the typed record for callers and the query
 * overrides for the base class. The selected value is the record's Tribute field.
 */
#pragma once
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TTributi.h"

namespace cratestables {

// Tributes; opens their document.
class TB_EXPORT HKLTributi : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTributi)
public:
    HKLTributi();
    TTributi* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace cratestables
