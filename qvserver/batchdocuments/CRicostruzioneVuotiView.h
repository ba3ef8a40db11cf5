#pragma once
#include <array>

#include "qvserver/batchdocuments/BatchDocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubbatches {

// Links no data: it tells the user what the rebuild does before it is started.
class TB_EXPORT CRicostruzioneVuotiView : public CMasterFormView {
    DECLARE_DYNCREATE(CRicostruzioneVuotiView)
public:
    CRicostruzioneVuotiView() : CMasterFormView("RicostruzioneVuoti", IDD_RICOSTRUZIONE_VUOTI) {}
    void BuildDataControlLinks() override {}

    static const char* GetCaption() { return "RICOSTRUZIONE VUOTI"; }
    static const std::array<const char*, 3>& GetExplanation();
};

}  // namespace hubbatches
