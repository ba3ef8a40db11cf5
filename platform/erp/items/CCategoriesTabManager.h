#pragma once
// The selections of the multi-selection of items, as tabs: the page of single items,
// categories and text criteria. Registering the selections hands what the user chose to the
// document's item query.
#include "tbgenlib/CTabManager.h"

namespace erp {

class CCategoriesTabManager : public CTabManager {
    DECLARE_DYNCREATE(CCategoriesTabManager)
public:
    void Customize() override;
    void RegisterSelections();
};

}  // namespace erp
