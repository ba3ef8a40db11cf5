#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratestables {
class TVodezAzeduvazDefault;
}

namespace cratesforms {

class DVodezAzeduvazDefault;

// The purchase parameters' window: the tab manager of their three tabs.
class TB_EXPORT CVodezAzeduvazDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CVodezAzeduvazDefaultView)
public:
    CVodezAzeduvazDefaultView();
    void BuildDataControlLinks() override;
    DVodezAzeduvazDefault* GetDocument();
    cratestables::TVodezAzeduvazDefault* GetVodezAzeduvazDefault();
};

}  // namespace cratesforms
