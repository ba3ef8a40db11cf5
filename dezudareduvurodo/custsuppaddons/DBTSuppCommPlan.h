#pragma once
#include "dezudareduvurodo/dbl/TSuppCommPlan.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TCustSupp;
}

namespace tradepartieshooks {

// The supplier's settlement of administrative discounts: saved with every supplier saved,
// even with both flags off.
class TB_EXPORT DBTSuppCommPlan : public DBTSlave {
    DECLARE_DYNAMIC(DBTSuppCommPlan)
public:
    explicit DBTSuppCommPlan(CAbstractFormDoc* document);

    tradetables::TSuppCommPlan* GetSuppCommPlan() const;
    erp::TCustSupp* GetSupplier() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override { return true; }
    bool IsEmptyData() override { return false; }
    void OnDisableControlsForEdit() override {}
    void OnDisableControlsForAddNew() override {}
};

}  // namespace tradepartieshooks
