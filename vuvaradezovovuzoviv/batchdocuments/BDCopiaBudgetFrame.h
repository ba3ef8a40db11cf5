#pragma once
// The budget copy's window: the batch buttons, and a second toolbar with the button that
// ticks or unticks every customer of the list.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBatchFrame.h"

namespace pactbatches {

class TB_EXPORT BDCopiaBudgetFrame : public CBatchFrame {
    DECLARE_DYNCREATE(BDCopiaBudgetFrame)
public:
    bool CreateAuxToolBar() override;
};

}  // namespace pactbatches
