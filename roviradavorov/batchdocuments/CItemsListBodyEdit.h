#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace haulbatches {

// The goods lines of the ticked orders; a deleted line is not planned.
class CItemsListBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemsListBodyEdit)
public:
    CItemsListBodyEdit();
    void Customize() override;
};

}  // namespace haulbatches
