#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace cratespurchaseshooks {

// The supplier deposit monitor's list, display only.
class TB_EXPORT CDDepositoVodezAzeduvazBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CDDepositoVodezAzeduvazBodyEdit)
public:
    CDDepositoVodezAzeduvazBodyEdit();

    void Customize() override;
};

}  // namespace cratespurchaseshooks
