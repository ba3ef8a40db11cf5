/*
 * Turns typed text into values and back, and names types for messages. Only the TAG:ITEM form of
 * an enumeration is handled here; other text goes through the parsing and formatting shared with
 * the controls.
 */
#include "host/TypedText.h"

#include <charconv>
#include <string_view>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CParsedCtrl.h"

namespace {

bool ParseInt(std::string_view text, long long& value) {
    // The end check refuses "12x", which from_chars alone would accept as 12. It skips no leading
    // blanks either, so callers trim first.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseTypedText(DataObj& value, const std::string& text) {
    const size_t colon = text.find(':');
    if (value.GetDataType() == DataType::Enum && colon != std::string::npos) {
        long long tag = 0, item = 0;
        // Both halves are checked before the value is touched, so a refusal leaves it unchanged.
        // The range matters because the cast to WORD would wrap: 65536 would become item 0.
        if (!ParseInt(Trim(text.substr(0, colon)), tag) ||
            !ParseInt(Trim(text.substr(colon + 1)), item) || tag < 0 || tag > 0xFFFF || item < 0 ||
            item > 0xFFFF)
            return false;
        value.SetDbValue(static_cast<long long>(DataEnum::MakeValue(WORD(tag), WORD(item))));
        return true;
    }
    return CParsedCtrl::ParseText(value, text);
}

std::string TypedTextOf(const DataObj& value) {
    const auto* item = dynamic_cast<const DataEnum*>(&value);
    if (!item) return value.FormatData();
    return std::to_string(item->GetTagValue()) + ":" + std::to_string(item->GetItemValue());
}

const char* TypeNameOf(const DataObj& value) {
    switch (value.GetDataType()) {
        case DataType::String:
            return "text";
        case DataType::Integer:
        case DataType::Long:
            return "integer";
        case DataType::Double:
            return "number";
        case DataType::Money:
            return "amount";
        case DataType::Quantity:
            return "quantity";
        case DataType::Percent:
            return "percentage";
        case DataType::Date:
            return "date";
        case DataType::Bool:
            return "boolean";
        case DataType::Enum:
            return "enumeration";
        default:
            return "value";
    }
}
