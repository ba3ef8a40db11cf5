#pragma once
// The producers ("ERP.Items.Documents.Producers"): code and description; its form DProducersView,
// code 10576, description 10577.
#include "erp/core/CCodeDescriptionView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kProducersNamespace = "Document.ERP.Items.Documents.Producers";

class DProducers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DProducers)

protected:
    bool OnAttachData() override;
};

class DProducersView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(DProducersView)
public:
    DProducersView() : CCodeDescriptionView("Producers", 10575) {}
};

}  // namespace erp
