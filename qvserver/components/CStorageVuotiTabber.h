#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace hubparts {

// The one tab of the empties stock window.
class TB_EXPORT CStorageVuotiTabber : public CTabManager {
    DECLARE_DYNCREATE(CStorageVuotiTabber)
public:
    void Customize() override;
};

}  // namespace hubparts
