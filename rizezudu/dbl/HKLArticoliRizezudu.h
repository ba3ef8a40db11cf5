#pragma once
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "tbges/HotKeyLink.h"

namespace lendtables {

// Items lent free of charge, in every selection; opens the host's items document.
class TB_EXPORT HKLArticoliRizezudu : public HotKeyLink {
    DECLARE_DYNCREATE(HKLArticoliRizezudu)
public:
    HKLArticoliRizezudu();
    TFreeLoanItems* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace lendtables
