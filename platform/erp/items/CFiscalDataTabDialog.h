#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

namespace fiscal_data_ids {
constexpr UINT IDD_FISCAL_DATA = 10240;
constexpr UINT IDC_LAST_COST = 10241, IDC_STANDARD_COST = 10242, IDC_OPENING_QTY = 10243,
               IDC_OPENING_VALUE = 10244;
}  // namespace fiscal_data_ids

// The item's costs and opening balance of the current fiscal year, on the item tabs.
class CFiscalDataTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CFiscalDataTabDialog)
public:
    CFiscalDataTabDialog() : CTabDialog("FiscalData", fiscal_data_ids::IDD_FISCAL_DATA) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
