#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendbatches {

class BDRicostruzioneId;

// The form of the intervention numbers' rebuild ("RicostruzioneMobile"): the rows numbered.
class TB_EXPORT CRicostruzioneIdView : public CMasterFormView {
    DECLARE_DYNCREATE(CRicostruzioneIdView)
public:
    CRicostruzioneIdView();
    void BuildDataControlLinks() override;
    BDRicostruzioneId* GetDocument();
};

}  // namespace lendbatches
