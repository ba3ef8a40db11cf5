#pragma once
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TCustSupp;
}

namespace excisepartieshooks {

// The supplier's excise code: saved with every supplier saved, with an empty code when none
// was typed, so the customs export finds a row for each supplier.
class TB_EXPORT DBTCustSuppAccise : public DBTSlave {
    DECLARE_DYNAMIC(DBTCustSuppAccise)
public:
    explicit DBTCustSuppAccise(CAbstractFormDoc* document);

    excisetables::TCustSuppAccise* GetCustSuppAccise() const;
    erp::TCustSupp* GetCustSupp() const;

protected:
    void OnEnableControlsForFind() override {}
    void OnDisableControlsForEdit() override {}
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnDisableControlsForAddNew() override {}
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace excisepartieshooks
