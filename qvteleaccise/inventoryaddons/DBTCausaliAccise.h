#pragma once
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace excisestockhooks {

// The excise data of the inventory reason shown: stored with every saved reason, even with
// every flag off.
class TB_EXPORT DBTCausaliAccise : public DBTSlave {
    DECLARE_DYNAMIC(DBTCausaliAccise)
public:
    explicit DBTCausaliAccise(CAbstractFormDoc* document);
    excisetables::TCausaliAccise* GetCausaliAccise() const;

    // Inventory, charge and discharge only while the reason is in the registers; the debt only
    // while it discharges them.
    void ApplyReadOnlyRule();

protected:
    void OnDisableControlsForEdit() override { ApplyReadOnlyRule(); }
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override { ApplyReadOnlyRule(); }
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    const DataStr* ReasonCode() const;
};

}  // namespace excisestockhooks
