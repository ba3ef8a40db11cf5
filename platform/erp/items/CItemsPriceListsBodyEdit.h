/*
 * Declares the grid of an item's sale price lists.
 */
#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

class CItemsPriceListsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemsPriceListsBodyEdit)
public:
    void Customize() override;
};

}  // namespace erp
