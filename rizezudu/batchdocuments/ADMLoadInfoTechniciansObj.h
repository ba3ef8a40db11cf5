#pragma once
// The automation interface of the technician load detail, by which the workload chart opens
// the interventions behind one of its bars.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

namespace lendbatches {

class TB_EXPORT ADMLoadInfoTechniciansObj : public ADMObj {
public:
    static constexpr const char* admADMLoadInfoTechniciansObj = "ADMLoadInfoTechniciansObj";

    ADMLoadInfoTechniciansObj() = default;
    ADMLoadInfoTechniciansObj(const ADMLoadInfoTechniciansObj& other);
    ADMLoadInfoTechniciansObj& operator=(const ADMLoadInfoTechniciansObj& other);
    ~ADMLoadInfoTechniciansObj() override;

    virtual const char* GetADMClass() const { return admADMLoadInfoTechniciansObj; }
    bool IsADMClass(const std::string& admClass) const override;

    virtual ADMObj* GetADM() = 0;
};

}  // namespace lendbatches
