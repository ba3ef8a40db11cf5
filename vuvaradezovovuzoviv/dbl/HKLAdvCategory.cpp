/*
 * Searches advertising categories in two steps that must agree: the query's definition declares
 * sorting, filters and named parameters, then its preparation fills those parameters from the
 * value searched. P1 carries the code or description, and P2 the category type when the selection
 * restricts it. Both steps ask the same predicate about P2, so it is given a value only where it
 * was declared.
 */
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"

#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(HKLAdvCategory, HotKeyLink)

HKLAdvCategory::HKLAdvCategory()
    : HotKeyLink(RUNTIME_CLASS(TAdvCategoryHead),
                 "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory") {}

TAdvCategoryHead* HKLAdvCategory::GetRecord() const {
    return RecordAs<TAdvCategoryHead>("HKLAdvCategory::GetRecord");
}

DataObj* HKLAdvCategory::GetDataObj() const {
    TAdvCategoryHead* rec = GetRecord();
    return rec ? &rec->Category : nullptr;
}

// Only 0 and 1 restrict the search: ALL (2), anything above it and negative numbers leave every
// category in. Changing the selection between the two query steps would make them disagree about
// P2.
bool HKLAdvCategory::FiltersType(SelectionType selectionType) const {
    const bool search = selectionType == DIRECT_ACCESS || selectionType == UPPER_BUTTON ||
                        selectionType == LOWER_BUTTON;
    return search && m_nSelectionCategoryType >= AMOUNT && m_nSelectionCategoryType < ALL;
}

void HKLAdvCategory::OnDefineQuery(SelectionType selectionType) {
    TAdvCategoryHead* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    switch (selectionType) {
        case DIRECT_ACCESS:
            m_pTable->AddSortColumn(rec->Category);
            m_pTable->AddFilterParam(rec->Category, "P1");
            break;
        case UPPER_BUTTON:
            m_pTable->AddSortColumn(rec->Category);
            m_pTable->AddFilterLike(rec->Category);
            // Unlike AddFilterParam, the LIKE filter is given no parameter name, so P1 is declared
            // separately, typed by the same column.
            m_pTable->AddParam("P1", rec->Category);
            break;
        case LOWER_BUTTON:
            m_pTable->AddSortColumn(rec->Description);
            m_pTable->AddFilterLike(rec->Description);
            m_pTable->AddParam("P1", rec->Description);
            break;
        default:
            // Leaves before the type filter: other selection types get the plain unsorted select.
            return;
    }
    if (FiltersType(selectionType)) m_pTable->AddFilterParam(rec->CatType, "P2");
}

void HKLAdvCategory::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    if (selectionType != DIRECT_ACCESS && selectionType != UPPER_BUTTON &&
        selectionType != LOWER_BUTTON)
        return;
    const bool isStr = value && value->IsKindOf(RUNTIME_CLASS(DataStr));
    TB_ASSERT(isStr, "pDataObj->IsKindOf((DataStr::GetThisClass()))");
    // A null or a value of another class is searched as empty text after the assertion.
    const DataStr text = isStr ? *static_cast<DataStr*>(value) : DataStr();
    if (selectionType == DIRECT_ACCESS)
        m_pTable->SetParamValue("P1", text);
    else
        m_pTable->SetParamLike("P1", text);
    if (FiltersType(selectionType))
        m_pTable->SetParamValue(
            "P2", DataEnum(m_nSelectionCategoryType == AMOUNT ? kCatTypeAmount : kCatTypeQuantity));
}

}  // namespace pacttables
