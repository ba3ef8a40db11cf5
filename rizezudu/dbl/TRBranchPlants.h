#pragma once
#include <string>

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

    // The key joins the customer and branch codes with nothing between them, so two branches
    // can make the same key (BAR0 and 1B1, BAR01 and B1): the first that stores plants or lent
    // goods under it keeps it. True when the key is another customer's or branch's.
    bool IsKeyOfAnother(const DataStr& customerBranch, const DataStr& customer,
                        const DataStr& branch);
    static std::string ForeignKeyMessage(const DataStr& customerBranch);

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    CAbstractFormDoc* m_pCaller;
    DataStr m_CustomerBranch;
};

}  // namespace lendtables
