#pragma once
#include "rizezudu/dbl/TTechnicians.h"
#include "tbges/HotKeyLink.h"

namespace lendtables {

// Technicians, by code or name; opens their document.
class TB_EXPORT HKLTecniciRizezudu : public HotKeyLink {
    DECLARE_DYNCREATE(HKLTecniciRizezudu)
public:
    HKLTecniciRizezudu();
    TTechnicians* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace lendtables
