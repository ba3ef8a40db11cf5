/*
 * Declares a lookup whose query is made in two steps, OnDefineQuery for its shape and
 * OnPrepareQuery for the typed value, with the intervention's code as its data field.
 */
#pragma once
#include "rizezudu/dbl/TInterventions.h"
#include "tbges/HotKeyLink.h"

namespace lendtables {

// Intervention types; opens their document.
class TB_EXPORT HKLInterventiRizezudu : public HotKeyLink {
    DECLARE_DYNCREATE(HKLInterventiRizezudu)
public:
    HKLInterventiRizezudu();
    TInterventions* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;
};

}  // namespace lendtables
