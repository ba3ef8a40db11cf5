#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CSlaveFormView.h"

namespace hubparts {

constexpr UINT IDD_STORAGE_VUOTI_VIEW = 28148;
constexpr UINT IDC_STORAGE_VUOTI_TABBER = 41225;

// The window of the customer's empties stock by storage, opened beside the document.
class TB_EXPORT CDStorageVuotiView : public CSlaveFormView {
    DECLARE_DYNCREATE(CDStorageVuotiView)
public:
    CDStorageVuotiView();

    void BuildDataControlLinks() override;
};

}  // namespace hubparts
