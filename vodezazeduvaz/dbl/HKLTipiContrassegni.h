/*
 * Declares the hotlink that offers strip types by code and description. Query definition and
 * preparation are protected overrides for the base class, while callers use the typed record and
 * its code field.
 */
#pragma once
#include "tbges/HotKeyLink.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"

namespace cratestables {

// Tax-stamp strip types; opens their document.
class TB_EXPORT HKLTipiContrassegni : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTipiContrassegni)
public:
    HKLTipiContrassegni();
    TTipiContrassegni* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace cratestables
