#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratestables {
class TDistinteVodezAzeduvaz;
}

namespace cratesforms {

class DDistinteVodezAzeduvaz;

// The bill's header ("Anagrafica delle Distinte dei vuoti") and the tab of its lines.
class TB_EXPORT CDistinteVodezAzeduvazView : public CMasterFormView {
    DECLARE_DYNCREATE(CDistinteVodezAzeduvazView)
public:
    CDistinteVodezAzeduvazView();
    void BuildDataControlLinks() override;
    DDistinteVodezAzeduvaz* GetDocument();
    cratestables::TDistinteVodezAzeduvaz* GetDistinteVuotiAcq();
};

}  // namespace cratesforms
