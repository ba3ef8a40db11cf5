#pragma once
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"

namespace pacttables {

// Advertising categories ("AdvCategory") by code (types 1, 2) or description (type 3). The
// category-type selection restricts them: 0 amount categories only, 1 quantity categories
// only (the start), 2 or more every category.
class TB_EXPORT HKLAdvCategory : public HotKeyLink {
    DECLARE_DYNCREATE(HKLAdvCategory)
public:
    enum SelectionCategoryType { AMOUNT = 0, QUANTITY = 1, ALL = 2 };

    HKLAdvCategory();
    TAdvCategoryHead* GetRecord() const;
    DataObj* GetDataObj() const override;
    int GetSelectionCategoryType() const { return m_nSelectionCategoryType; }
    void SetSelectionCategoryType(int selection) { m_nSelectionCategoryType = selection; }

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;

private:
    bool FiltersType(SelectionType selectionType) const;

    int m_nSelectionCategoryType = QUANTITY;
};

}  // namespace pacttables
