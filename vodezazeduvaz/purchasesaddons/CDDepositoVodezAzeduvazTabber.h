#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace cratespurchaseshooks {

// The one tab of the supplier deposit monitor.
class TB_EXPORT CDDepositoVodezAzeduvazTabber : public CTabManager {
    DECLARE_DYNCREATE(CDDepositoVodezAzeduvazTabber)
public:
    void Customize() override;
};

}  // namespace cratespurchaseshooks
