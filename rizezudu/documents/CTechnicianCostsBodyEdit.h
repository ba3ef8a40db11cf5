#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace lendforms {

// The grid of a technician's hourly costs.
class TB_EXPORT CTechnicianCostsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CTechnicianCostsBodyEdit)
public:
    CTechnicianCostsBodyEdit() : CBodyEdit("TechnicianCosts") {}
    void Customize() override;
};

}  // namespace lendforms
