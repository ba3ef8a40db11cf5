#pragma once
#include <string>

#include "erp/core/DBTCodeMaster.h"
#include "tbgeneric/Export.h"

namespace haulforms {

// The master of the module's code tables (vehicles, drivers, expiry types, turns): found by its
// code, sorted by it; a save without a code, or of a new code already stored, is refused; the
// code is fixed once stored.
class TB_EXPORT DBTFleetMaster : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTFleetMaster)
public:
    // `codeColumn` names the record's code column; `what` names the record in messages.
    DBTFleetMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                   const std::string& name, const std::string& what, std::string codeColumn);

    void OnDefineQuery() override;
    // The user finds a record by its code or by its description.
    void OnEnableControlsForFind() override;

protected:
    DataStr& GetCode() const override;
    bool IsCodeStored(const DataStr& code) override;

private:
    std::string m_CodeColumn;
};

}  // namespace haulforms
