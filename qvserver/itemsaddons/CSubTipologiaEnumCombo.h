#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/ParsedControls.h"

class DataObj;

namespace hubtables {
class TWines;
}

namespace hubitemshooks {

// The wine subtype combo: it lists only the subtypes of the record's wine type.
class TB_EXPORT CSubTipologiaEnumCombo : public CEnumCombo {
    DECLARE_DYNCREATE(CSubTipologiaEnumCombo)
public:
    void SetWines(hubtables::TWines* wines) { m_pWines = wines; }
    bool IsValidItemListBox(const DataObj& item) override;

    // Whether the subtype belongs to the wine type, and the subtype a new type starts with.
    static bool IsAllowedSubType(const DataEnum& wineType, const DataEnum& subType);
    static DataEnum DefaultSubType(const DataEnum& wineType);

    // The wine enumerations' tags: region, type, subtype.
    static constexpr WORD kRegionTag = 7002;
    static constexpr WORD kWineTypeTag = 7021;
    static constexpr WORD kWineSubTypeTag = 7022;

private:
    hubtables::TWines* m_pWines = nullptr;
};

}  // namespace hubitemshooks
