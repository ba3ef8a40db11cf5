/*
 * The tab manager of the item-customer window's pages.
 */
#pragma once
#include "tbgenlib/CTabManager.h"

namespace erp {

class CItemCustomersTabManager : public CTabManager {
    DECLARE_DYNCREATE(CItemCustomersTabManager)
public:
    void Customize() override;
};

}  // namespace erp
