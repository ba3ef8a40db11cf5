#pragma once
#include <string>

#include "erp/core/DBTCodeMaster.h"
#include "tbgeneric/Export.h"

namespace exciseforms {

// The master of an excise code table's document: the row of the code its record holds, in
// code order; `lookupClass` is the table's lookup, which tells a stored code.
class TB_EXPORT DBTExciseCodeMaster : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTExciseCodeMaster)
public:
    DBTExciseCodeMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                        const std::string& name, std::string what, std::string codeColumn,
                        const CRuntimeClass* lookupClass);

    void OnDefineQuery() override;
    // The user finds a code by the code itself or by its description.
    void OnEnableControlsForFind() override;

protected:
    DataStr& GetCode() const override;
    bool IsCodeStored(const DataStr& code) override;

private:
    std::string m_CodeColumn;
    const CRuntimeClass* m_pLookupClass;
};

}  // namespace exciseforms
