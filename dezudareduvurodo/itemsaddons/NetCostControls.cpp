/*
 * Creates a label and a money control on a host form from one description of names, ids, data
 * objects and position.
 */
#include "dezudareduvurodo/itemsaddons/NetCostControls.h"

#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
#include "tbgenlib/CNAMoneyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace tradeitemshooks {

void AddNetCostPair(CParsedForm& form, SqlRecord* record, const NetCostPair& pair) {
    // The host's edit style bits of a money value.
    constexpr DWORD kMoneyStyle = 0x280;
    // With left 10 and top 20 the label spans 10 to 190 by 20 to 35, and the value 10 to 130 by 38
    // to 58. The label is linked without a record, the value with the caller's.
    AddLinkAndCreateControl(form, pair.staticName, WS_CHILD | WS_VISIBLE,
                            {pair.left, pair.top, pair.left + 180, pair.top + 15}, pair.staticId,
                            nullptr, pair.label, RUNTIME_CLASS(CStrStatic));
    AddLinkAndCreateControl(form, pair.valueName, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kMoneyStyle,
                            {pair.left, pair.top + 18, pair.left + 120, pair.top + 38},
                            pair.valueId, record, pair.value, RUNTIME_CLASS(CNAMoneyEdit));
}

}  // namespace tradeitemshooks
