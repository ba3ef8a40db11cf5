#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace pactbatches {

// The customers the copy can take: ticked or not, or removed.
class TB_EXPORT CCopiaBudgetBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CCopiaBudgetBodyEdit)
public:
    CCopiaBudgetBodyEdit();
    void Customize() override;
};

}  // namespace pactbatches
