#pragma once
// The end-of-year budget wizard's window: the batch buttons, and a second toolbar with the
// button that selects or deselects every row of the list.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBatchFrame.h"

namespace pactbatches {

class TB_EXPORT BDEndYearBudgetFrame : public CBatchFrame {
    DECLARE_DYNCREATE(BDEndYearBudgetFrame)
public:
    bool CreateAuxToolBar() override;
};

}  // namespace pactbatches
