#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CSlaveFormView.h"

namespace cratespurchaseshooks {

class CDDepositoVodezAzeduvaz;

// The window of the supplier deposit monitor, opened beside the document.
class TB_EXPORT CDDepositoVodezAzeduvazView : public CSlaveFormView {
    DECLARE_DYNCREATE(CDDepositoVodezAzeduvazView)
public:
    CDDepositoVodezAzeduvazView();
    ~CDDepositoVodezAzeduvazView() override;

    void OnInitialUpdate() override;
    void BuildDataControlLinks() override;

private:
    CDDepositoVodezAzeduvaz* m_pClientDoc = nullptr;
};

}  // namespace cratespurchaseshooks
