#pragma once
#include "roviradavorov/dbl/TCargoPlan.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace haulforms {

// The cargo plan's header ("TestaPDC"), found by its id, or by its number when no id is given
// (the user's search). A new plan takes its id and number
// again when it is stored, inside the save's transaction: those shown while it was entered are
// provisional.
class TB_EXPORT DBTCargoPlan : public DBTMaster {
    DECLARE_DYNAMIC(DBTCargoPlan)
public:
    explicit DBTCargoPlan(CAbstractFormDoc* document);
    haultables::TCargoPlan* GetCargoPlan() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
    void OnDisableControlsAlways() override;
    // The number and the creation date are searched by.
    void OnEnableControlsForFind() override;

    // Id and number of the plan after the one with the highest id, for the application year.
    void AssignNumber();
};

}  // namespace haulforms
