#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace exciseforms {

// The register's form with the grid of its yearly protocols.
class TB_EXPORT CProtocolliRegistriView : public CMasterFormView {
    DECLARE_DYNCREATE(CProtocolliRegistriView)
public:
    CProtocolliRegistriView();
    void BuildDataControlLinks() override;
};

}  // namespace exciseforms
