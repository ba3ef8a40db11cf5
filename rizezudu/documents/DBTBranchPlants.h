#pragma once
#include "rizezudu/dbl/TBranchPlants.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace lendforms {

// The customer branch at which lent goods are installed. Its key is the customer code
// followed by the branch code; both are fixed once the branch is stored. A new branch whose
// key another customer or branch holds already is refused, naming the key.
class TB_EXPORT DBTBranchPlants : public DBTMaster {
    DECLARE_DYNAMIC(DBTBranchPlants)
public:
    explicit DBTBranchPlants(CAbstractFormDoc* document);
    lendtables::TBranchPlants* GetBranchPlants() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;

private:
    bool IsKeyOfOtherMovements(const lendtables::TBranchPlants& header) const;
};

}  // namespace lendforms
