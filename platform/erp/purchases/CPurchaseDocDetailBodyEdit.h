#pragma once
#include <string>

#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

namespace purchases_ids {
constexpr UINT IDC_PD_DESCRIPTION = 10716, IDC_PD_LOT = 10717;
}

// The lines grid of the purchase documents.
class CPurchaseDocDetailBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseDocDetailBodyEdit)
public:
    CPurchaseDocDetailBodyEdit();
    void Customize() override;

protected:
    explicit CPurchaseDocDetailBodyEdit(const std::string& className);
};

}  // namespace erp
