#pragma once
#include "rizezudu/dbl/TBranchPlants.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace lendtables {

// Reads the plants header of a customer branch by its branch key.
class TB_EXPORT TRBranchPlants : public TableReader {
    DECLARE_DYNAMIC(TRBranchPlants)
public:
    explicit TRBranchPlants(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& customerBranch);
    TBranchPlants* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_CustomerBranch;
};

}  // namespace lendtables
