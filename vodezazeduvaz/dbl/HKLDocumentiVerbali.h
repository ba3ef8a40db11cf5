/*
 * Declares a lookup that adds no state of its own: what it searches depends on the selection type
 * and value passed to the two query overrides, which work as a pair.
 */
#pragma once
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace cratestables {

// Official record documents; opens their document.
class TB_EXPORT HKLDocumentiVerbali : public HotKeyLink {
    DECLARE_DYNCREATE(HKLDocumentiVerbali)
public:
    HKLDocumentiVerbali();
    TDocumentiVerbali* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace cratestables
