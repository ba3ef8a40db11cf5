#pragma once
#include <string>

#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The form of a document of codes with a description: the code (control dialog + 1) and the
// description (dialog + 2), named after the record's table and columns.
class CCodeDescriptionView : public CMasterFormView {
    DECLARE_DYNAMIC(CCodeDescriptionView)
public:
    CCodeDescriptionView(const std::string& name, UINT dialogId);
    void BuildDataControlLinks() override;

private:
    UINT m_DialogId;
};

}  // namespace erp
