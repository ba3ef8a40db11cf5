#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The grid of the entry's lines; libraries add their columns to it by this class name.
class CInventoryEntriesBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CInventoryEntriesBodyEditRows)
public:
    void Customize() override;
};

}  // namespace erp
