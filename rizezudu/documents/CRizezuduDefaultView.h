#pragma once
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendforms {

// The loan parameters' form: the inventory reasons with their descriptions, the storage, the
// contract's heading and whether it is printed.
class TB_EXPORT CRizezuduDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CRizezuduDefaultView)
public:
    CRizezuduDefaultView() : CMasterFormView("RizezuduDefault", IDD_RIZEZUDU_DEFAULT) {}
    void BuildDataControlLinks() override;
};

}  // namespace lendforms
