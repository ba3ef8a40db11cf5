#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendbatches {

class BDRicostruzioneRizezudu;

// The form of the loan movements' rebuild ("RicostruzioneRizezudu"): what to rebuild, the
// period, and the ranges of customers and items.
class TB_EXPORT CRicostruzioneRizezuduView : public CMasterFormView {
    DECLARE_DYNCREATE(CRicostruzioneRizezuduView)
public:
    CRicostruzioneRizezuduView();
    void BuildDataControlLinks() override;
    BDRicostruzioneRizezudu* GetDocument();
};

}  // namespace lendbatches
