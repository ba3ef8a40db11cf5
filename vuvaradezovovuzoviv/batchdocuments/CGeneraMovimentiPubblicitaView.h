#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace pactbatches {

// " Generazione Automatica Materiale Pubblicitario": the period, the customers and the
// progress of the run.
class TB_EXPORT CGeneraMovimentiPubblicitaView : public CMasterFormView {
    DECLARE_DYNCREATE(CGeneraMovimentiPubblicitaView)
public:
    CGeneraMovimentiPubblicitaView();
    void BuildDataControlLinks() override;
};

}  // namespace pactbatches
