#pragma once
#include <string>

#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTMaster.h"

namespace lendforms {

// The header of a loan contract, keyed by its id. A new contract takes its id and number
// when it is stored.
class TB_EXPORT DBTContracts : public DBTMaster {
    DECLARE_DYNAMIC(DBTContracts)
public:
    explicit DBTContracts(CAbstractFormDoc* document);
    lendtables::TContracts* GetContracts() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnEnableControlsForFind() override;

private:
    DataLng IdOfNumber(const lendtables::TContracts& typed) const;
    // The number of another contract of the same delivery note; empty when there is none.
    std::string OtherContractOfNote(const lendtables::TContracts& contract) const;
};

}  // namespace lendforms
