#pragma once
#include <string>

#include "erp/core/DBTCodeMaster.h"

namespace erp {

// The master of a document of codes with a description (payment terms, accounting templates):
// the record's first column is its code.
class DBTCodeDescription : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTCodeDescription)
public:
    DBTCodeDescription(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                       const std::string& name, std::string what);

protected:
    DataStr& GetCode() const override;
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
