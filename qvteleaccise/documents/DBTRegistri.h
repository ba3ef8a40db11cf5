#pragma once
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/documents/DBTExciseCodeMaster.h"
#include "tbgeneric/Export.h"

namespace exciseforms {

// The register of the code its record holds. It needs its code and its fiscal register type;
// the guarantee percentage is open only under guarantee (fiscal position item 1).
class TB_EXPORT DBTRegistri : public DBTExciseCodeMaster {
    DECLARE_DYNAMIC(DBTRegistri)
public:
    explicit DBTRegistri(CAbstractFormDoc* document);
    excisetables::TRegistri* GetRegistri() const;

    void OnDisableControlsForEdit() override;
    void OnDisableControlsForAddNew() override;
    bool OnCheckPrimaryKey() override;
    // Locks the guarantee percentage unless the register is under guarantee.
    void LockGuarantee();
};

}  // namespace exciseforms
