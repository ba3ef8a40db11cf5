#pragma once
// The automation interface of the cargo-plan document: what the cargo-plan wizard calls on a
// plan it runs without a window. After ADMNewDocument the header holds the plan's number; the
// caller fills the header and adds the lines, then saves. A null header or line tells the
// caller to give up.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

namespace haultables {
class TCargoPlan;
class TCargoPlanDetail;
}  // namespace haultables

namespace haulparts {

class TB_EXPORT ADMCargoPlanObj : public ADMObj {
public:
    // The class name under which the command manager runs the document.
    static const char admADMCargoPlanObj[];

    ADMCargoPlanObj() = default;
    ADMCargoPlanObj(const ADMCargoPlanObj&) = default;
    ADMCargoPlanObj& operator=(const ADMCargoPlanObj&) = default;

    virtual const char* GetADMClass() const { return admADMCargoPlanObj; }
    bool IsADMClass(const std::string& admClass) const override;

    virtual ADMObj* GetADM() = 0;
    virtual haultables::TCargoPlan* GetHeader() const = 0;
    virtual haultables::TCargoPlanDetail* GetDetail(int row) const = 0;
    // A new line at the end of the plan, to be stored.
    virtual haultables::TCargoPlanDetail* AddaLine() = 0;
};

}  // namespace haulparts
