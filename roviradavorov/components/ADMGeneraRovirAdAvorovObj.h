#pragma once
// An automation interface the module exports for the host's callers; no document of the module
// implements it.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

namespace haulparts {

class TB_EXPORT ADMGeneraRovirAdAvorovObj : public ADMObj {
public:
    static const char admADMGeneraRovirAdAvorovObj[];

    ADMGeneraRovirAdAvorovObj() = default;
    ADMGeneraRovirAdAvorovObj(const ADMGeneraRovirAdAvorovObj&) = default;
    ADMGeneraRovirAdAvorovObj& operator=(const ADMGeneraRovirAdAvorovObj&) = default;
    ~ADMGeneraRovirAdAvorovObj() override;

    virtual const char* GetADMClass() const { return admADMGeneraRovirAdAvorovObj; }
    bool IsADMClass(const std::string& admClass) const override;

    // The generation the interface stands for; nothing defines it yet.
    virtual bool Genera() = 0;
};

}  // namespace haulparts
