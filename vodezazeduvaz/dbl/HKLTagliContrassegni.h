/*
 * Declares the hotlink that offers strip cuts by code and description. The base class drives it
 * through the overrides, and GetRecord gives the typed view of the record they share.
 */
#pragma once
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"

namespace cratestables {

// Tax-stamp strip cuts; opens their document.
class TB_EXPORT HKLTagliContrassegni : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTagliContrassegni)
public:
    HKLTagliContrassegni();
    TTagliContrassegni* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace cratestables
