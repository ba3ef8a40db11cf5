/*
 * Declares the typed lookup on TWineCodes, with its own combo text and query steps.
 */
#pragma once
#include "qvserver/dbl/TWineCodes.h"
#include "tbges/HotKeyLink.h"

namespace hubtables {

// Wine codes; opens their document.
class TB_EXPORT HKLWineCodes : public HotKeyLink {
    DECLARE_DYNCREATE(HKLWineCodes)
public:
    HKLWineCodes();
    TWineCodes* GetRecord() const;
    // Refers to the WineCode inside the current record; null when there is none.
    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace hubtables
