#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace lendforms {

// The technician's tab of hourly costs.
class TB_EXPORT CTecniciRizezuduTabManager : public CTabManager {
    DECLARE_DYNCREATE(CTecniciRizezuduTabManager)
public:
    void Customize() override;
};

}  // namespace lendforms
