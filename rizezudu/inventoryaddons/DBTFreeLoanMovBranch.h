#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TInventoryEntries;
}
namespace lendtables {
class TFreeLoanMovBranch;
}

namespace lendstockhooks {

// The customer branch an inventory entry moves lent goods for ("QV_FreeLoanMovBranch"):
// stored with every entry, also with no branch named.
class TB_EXPORT DBTFreeLoanMovBranch : public DBTSlave {
    DECLARE_DYNAMIC(DBTFreeLoanMovBranch)
public:
    DBTFreeLoanMovBranch(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    lendtables::TFreeLoanMovBranch* GetFreeLoanMovBranch() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }

private:
    erp::TInventoryEntries* GetEntry() const;
};

}  // namespace lendstockhooks
