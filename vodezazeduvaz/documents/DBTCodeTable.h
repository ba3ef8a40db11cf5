#pragma once
#include <string>

#include "erp/core/DBTCodeMaster.h"
#include "tbgeneric/Export.h"

namespace cratesforms {

// The master of an excise code table: a code and its description. A row needs its code, a
// new code must not be stored yet, and the code is fixed once stored; find mode searches on
// the code and, unless the table says otherwise, on the description.
class TB_EXPORT DBTCodeTable : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTCodeTable)
public:
    void OnDefineQuery() override;
    void OnEnableControlsForFind() override;

protected:
    DBTCodeTable(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                 const std::string& name, std::string what, bool findByDescription = true);
    virtual DataStr& GetDescription() const = 0;
    bool IsCodeStored(const DataStr& code) override;

private:
    bool m_bFindByDescription;
};

}  // namespace cratesforms
