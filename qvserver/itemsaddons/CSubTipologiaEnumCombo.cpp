/*
 * Limits the subtype combo to the values that go with the record's wine type. One table,
 * SubTypesOf, serves both the filter and the default, so a default is always an allowed value.
 */
#include "qvserver/itemsaddons/CSubTipologiaEnumCombo.h"

#include <algorithm>
#include <vector>

#include "qvserver/dbl/TWines.h"
#include "tbgeneric/ReleaseAssert.h"

namespace hubitemshooks {

IMPLEMENT_DYNCREATE(CSubTipologiaEnumCombo, CEnumCombo)

namespace {

// Subtypes by wine type; the first is the one a change of type sets. Any other type has
// subtype 0 only.
std::vector<WORD> SubTypesOf(const DataEnum& wineType) {
    switch (wineType.GetItemValue()) {
        case 1:
            return {1, 2, 3};
        case 4:
            return {4, 5, 6};
        case 5:
            return {7, 8};
        default:
            return {0};
    }
}

}  // namespace

bool CSubTipologiaEnumCombo::IsAllowedSubType(const DataEnum& wineType, const DataEnum& subType) {
    // For type 4 the list is 4, 5, 6: subtype 5 is accepted and subtype 2 is refused.
    const std::vector<WORD> allowed = SubTypesOf(wineType);
    return std::find(allowed.begin(), allowed.end(), subType.GetItemValue()) != allowed.end();
}

DataEnum CSubTipologiaEnumCombo::DefaultSubType(const DataEnum& wineType) {
    // Taking the first element requires a list that is not empty, so each case in SubTypesOf must
    // return at least one value.
    return DataEnum(kWineSubTypeTag, SubTypesOf(wineType).front());
}

bool CSubTipologiaEnumCombo::IsValidItemListBox(const DataObj& item) {
    const auto* subType = dynamic_cast<const DataEnum*>(&item);
    if (!TB_ASSERT(subType, "CSubTipologiaEnumCombo::IsValidItemListBox")) return false;
    // Until SetWines has supplied a record the type is unknown, and each entry is refused.
    if (!m_pWines) return false;
    return IsAllowedSubType(m_pWines->WineType, *subType);
}

}  // namespace hubitemshooks
