#pragma once
// The commodity categorys ("ERP.Items.Documents.CommodityCtg"): code and description; its form
// DCommodityCtgView, code 10571, description 10572.
#include "erp/core/CCodeDescriptionView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kCommodityCtgNamespace = "Document.ERP.Items.Documents.CommodityCtg";

class DCommodityCtg : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCommodityCtg)

protected:
    bool OnAttachData() override;
};

class DCommodityCtgView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(DCommodityCtgView)
public:
    DCommodityCtgView() : CCodeDescriptionView("CommodityCtg", 10570) {}
};

}  // namespace erp
