#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace cratesforms {

// The one tab of a bill: its lines.
class TB_EXPORT CDistinteVodezAzeduvazTabber : public CTabManager {
    DECLARE_DYNCREATE(CDistinteVodezAzeduvazTabber)
public:
    void Customize() override;
};

}  // namespace cratesforms
