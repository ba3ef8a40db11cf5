#pragma once
#include <array>

#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace excisebatches {

class BDExportDogana;

// The form of the customs export ("Export"): the run's settings, counters and messages.
class TB_EXPORT CExportDoganaView : public CMasterFormView {
    DECLARE_DYNCREATE(CExportDoganaView)
public:
    CExportDoganaView();
    void BuildDataControlLinks() override;
    BDExportDogana* GetDocument();

    // The form's captions, in the order the form shows them.
    static const std::array<const char*, 18>& GetCaptions();
};

}  // namespace excisebatches
