#include "tbgenlib/CParsedCtrl.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CUiDocument.h"
#include "tbgenlib/EnumItems.h"
#include "tbgenlib/FormatStyleTable.h"

IMPLEMENT_DYNAMIC(CParsedCtrl, CWnd)

namespace {
// Characters, not bytes: a limit counts what the user sees.
size_t Utf8CharacterCount(const std::string& text) {
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits only, with a sign: "0x10", " 5" and "5e2" are no whole numbers. Out of `[low, high]`
// is refused rather than cut down to what the column holds.
bool ParseInteger(const std::string& text, long long low, long long high, long long& out) {
    const size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (text.size() == start) return false;
    for (size_t i = start; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// Decimal notation only ("1,5", "-.5", "2e3"): "inf", "nan" and "0x10" are no numbers to a
// user; the value is finite and within the platform's bound.
bool ParseNumber(std::string text, double& out) {
    for (char& c : text)
        if (c == ',') c = '.';
    size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponent = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
        }
        if (i == exponent) return false;
    }
    if (i != text.size()) return false;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0' || !DataDbl::IsStorable(value)) return false;
    // An underflow to zero is zero to the user.
    out = errno == ERANGE && std::fabs(value) < 1.0 ? 0.0 : value;
    return errno == 0 || out == 0.0;
}
}  // namespace

void CParsedCtrl::Attach(DataObj* obj, SqlRecord* record, HotKeyLinkObj* hotLink) {
    // A control of a typed class shows only that type: a money edit on a quantity is a fault
    // of the form, reported but kept.
    TB_ASSERT(!obj || m_nDataType == DataType::Null || obj->GetDataType() == m_nDataType,
              "CParsedCtrl::Attach");
    m_pData = obj;
    m_pRecord = record;
    m_pHotLink = hotLink;
}

bool CParsedCtrl::IsEditable() const {
    if (!m_bEdit || !m_pData || m_pData->IsReadOnly()) return false;
    if (!IsWindowVisible() || !IsWindowEnabled()) return false;
    const CParsedForm* form = GetParentForm();
    return form && form->CanEditControls();
}

std::string CParsedCtrl::GetWindowText() const {
    if (!m_pData) return CWnd::GetWindowText();
    if (m_nFormatter >= 0)
        if (const Formatter* formatter = AfxGetFormatStyleTable()->GetFormatter(m_nFormatter))
            return formatter->FormatData(*m_pData);
    return FormatValue(*m_pData);
}

bool CParsedCtrl::ParseText(DataObj& obj, const std::string& typed) {
    const std::string text = Trim(typed);
    if (obj.GetDataType() == DataType::String) {
        // A NUL would cut the text where the database or a C library reads it.
        if (typed.find('\0') != std::string::npos) return false;
        obj.SetDbValue(typed);
        return true;
    }
    if (text.empty()) {
        obj.Clear();
        obj.SetModified();
        return true;
    }
    switch (obj.GetDataType()) {
        case DataType::Integer:
        case DataType::Long:
        case DataType::Enum: {
            if (const auto* lng = dynamic_cast<const DataLng*>(&obj); lng && lng->IsTimeOfDay()) {
                std::int32_t seconds = 0;
                if (!DataLng::ParseTimeOfDay(text, seconds)) return false;
                obj.SetDbValue(static_cast<long long>(seconds));
                return true;
            }
            long long value = 0;
            const bool isEnum = obj.GetDataType() == DataType::Enum;
            if (ParseInteger(text, isEnum ? 0 : INT32_MIN, isEnum ? UINT32_MAX : INT32_MAX,
                             value)) {
                obj.SetDbValue(value);
                return true;
            }
            // An enumeration's item is also typed by its text, as the combo lists it.
            const auto* enumerated = isEnum ? dynamic_cast<const DataEnum*>(&obj) : nullptr;
            const auto item =
                enumerated ? EnumItems::Find(enumerated->GetTagValue(), text) : std::nullopt;
            if (!item) return false;
            obj.SetDbValue(static_cast<long long>(item->GetValue()));
            return true;
        }
        case DataType::Double:
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent: {
            double value = 0;
            if (!ParseNumber(text, value)) return false;
            obj.SetDbValue(value);
            return true;
        }
        case DataType::Bool: {
            const std::string t = ToUpper(text);
            if (t == "1" || t == "TRUE" || t == "YES" || t == "SI")
                obj.SetDbValue(1LL);
            else if (t == "0" || t == "FALSE" || t == "NO")
                obj.SetDbValue(0LL);
            else
                return false;
            return true;
        }
        case DataType::Date: {
            // A time of day is typed as the hours alone; a full date typed into it gives its time.
            const auto* target = dynamic_cast<const DataDate*>(&obj);
            DataDate date = target && target->IsATime() ? DataDate::ParseTime(text) : DataDate();
            if (date.IsEmpty()) date = DataDate::Parse(text);
            if (date.IsEmpty()) return false;
            obj.Assign(date);
            return true;
        }
        default:
            return false;
    }
}

bool CParsedCtrl::SetUserValue(const std::string& text) {
    if (!IsEditable()) return false;
    if (m_nMaxLen > 0 && Utf8CharacterCount(text) > static_cast<size_t>(m_nMaxLen)) return false;
    const auto value = m_pData->Clone();
    if (!ParseValue(*value, text) || !IsWithinBounds(*value) || !IsValidValue(*value)) return false;
    return TypeValue(*value);
}

const FieldRange* CParsedCtrl::GetDeclaredRange(const SqlRecord* record,
                                                 const DataObj* cell) const {
    if (m_DeclaredRange) return &*m_DeclaredRange;
    if (!record) record = m_pRecord;
    if (!cell) cell = m_pData;
    SqlConnection* company = AfxGetDefaultSqlConnection();
    if (!record || !cell || !company) return nullptr;
    const std::string column = record->GetColumnName(cell);
    return column.empty() ? nullptr
                          : company->GetCatalog().FindRange(record->GetTableName(), column);
}

std::optional<FieldRange> CParsedCtrl::GetTakenRange(const SqlRecord* record,
                                                     const DataObj* cell) const {
    const FieldRange* declared = GetDeclaredRange(record, cell);
    if (!m_MinValue) return declared ? std::optional<FieldRange>(*declared) : std::nullopt;
    FieldRange taken = declared ? *declared : FieldRange::Of("", "");
    if (taken.TakesAnyValue()) taken.anyValue.clear();
    if (!taken.least || *taken.least < *m_MinValue) taken.least = *m_MinValue;
    return taken;
}

std::string CParsedCtrl::RangeRefusal(const DataObj& value, const SqlRecord* record,
                                      const DataObj* cell) const {
    const std::optional<FieldRange> range = GetTakenRange(record, cell);
    // A date compared with its pair reads the pair from the row the value goes into.
    return range ? range->Refusal(value, record ? record : m_pRecord) : std::string();
}

bool CParsedCtrl::TypeValue(const DataObj& value) {
    // Exact: a code typed again in another case is a change.
    if (m_pData->GetDbValue() == value.GetDbValue()) return true;
    const auto previous = m_pData->Clone();
    m_pData->Assign(value);
    CParsedForm* form = GetParentForm();
    CUiDocument* document = form ? form->GetUiDocument() : nullptr;
    const auto typing = document ? document->BeginTyping() : nullptr;
    if (document && !document->OnValueTyped(this, m_pData)) {
        m_pData->Assign(*previous);
        return false;
    }
    Notify(EN_VALUE_CHANGED);
    return true;
}
