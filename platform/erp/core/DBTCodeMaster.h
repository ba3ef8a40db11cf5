#pragma once
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The master of a master-data document keyed by one code the user types. A save without a
// code, or of a new record whose code is stored already, is refused before any write (rather
// than on the key's constraint in the insert); the code is fixed once stored.
class DBTCodeMaster : public DBTMaster {
    DECLARE_DYNAMIC(DBTCodeMaster)
public:
    // `what` names the record in the messages ("storage", "salesperson").
    DBTCodeMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                  const std::string& name, std::string what);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;

protected:
    // The code column of the record.
    virtual DataStr& GetCode() const = 0;
    virtual bool IsCodeStored(const DataStr& code) = 0;

private:
    std::string m_What;
};

}  // namespace erp
