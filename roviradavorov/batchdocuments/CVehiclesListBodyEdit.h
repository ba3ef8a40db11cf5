#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace haulbatches {

// The load of each vehicle against its capacities.
class CVehiclesListBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CVehiclesListBodyEdit)
public:
    CVehiclesListBodyEdit();
    void Customize() override;
};

}  // namespace haulbatches
