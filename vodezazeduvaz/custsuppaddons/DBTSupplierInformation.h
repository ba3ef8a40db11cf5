/*
 * Declares the one-row settings block that hangs below the supplier record and takes its key from
 * it.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"

namespace erp {
class TCustSupp;
}

namespace cratespartieshooks {

// The supplier's deposit settings: written with every supplier saved, also with none set.
class TB_EXPORT DBTSupplierInformation : public DBTSlave {
    DECLARE_DYNAMIC(DBTSupplierInformation)
public:
    explicit DBTSupplierInformation(CAbstractFormDoc* document);

    cratestables::TSupplierInformation* GetSupplierInformation() const;
    // Null when the master record is not a TCustSupp; callers have to check.
    erp::TCustSupp* GetSupplier() const;

protected:
    void OnDisableControlsForEdit() override {}
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override {}
    // Nothing to verify: the key is copied from the supplier.
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    // Never reported as empty, so a supplier saved without settings still gets its row, with an
    // empty account and the flag at 0.
    bool IsEmptyData() override { return false; }
};

}  // namespace cratespartieshooks
