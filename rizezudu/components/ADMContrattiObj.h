#pragma once
// The automation interface of the loan contracts document, through which the delivery-note
// hook creates, rebuilds and closes contracts without a window.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace lendtables {
class TContractDetail;
class TContracts;
}  // namespace lendtables

namespace lendparts {

class TB_EXPORT ADMContrattiObj : public ADMObj {
public:
    static constexpr const char* admADMContrattiObj = "ADMContrattiObj";

    ADMContrattiObj() = default;
    ADMContrattiObj(const ADMContrattiObj& other);
    ADMContrattiObj& operator=(const ADMContrattiObj& other);
    ~ADMContrattiObj() override;

    virtual const char* GetADMClass() const { return admADMContrattiObj; }
    bool IsADMClass(const std::string& admClass) const override;

    virtual ADMObj* GetADM() = 0;
    // The header of the loaded or new contract.
    virtual lendtables::TContracts* GetTesta() const = 0;
    // The line at a position (0-based); null out of range.
    virtual lendtables::TContractDetail* GetRiga(int line) const = 0;
    // A line at the end, to be stored; its key comes from the block.
    virtual lendtables::TContractDetail* AddRiga() = 0;
    virtual DBTSlaveBuffered* GetDBTDetail() const = 0;
};

}  // namespace lendparts
