#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(DataLng, DataObj)
IMPLEMENT_DYNCREATE(DataInt, DataObj)
IMPLEMENT_DYNCREATE(DataBool, DataObj)
IMPLEMENT_DYNCREATE(DataEnum, DataObj)
IMPLEMENT_DYNCREATE(DataDbl, DataObj)
IMPLEMENT_DYNCREATE(DataMon, DataDbl)
IMPLEMENT_DYNCREATE(DataQty, DataDbl)
IMPLEMENT_DYNCREATE(DataPerc, DataDbl)

namespace {

long long AsInteger(const DbValue& value) {
    if (const auto* i = std::get_if<long long>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return std::llround(*d);
    const std::string& s = std::get<std::string>(value);
    try {
        return std::stoll(s);
    } catch (const std::exception&) {
        return 0;
    }
}

double AsDouble(const DbValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* i = std::get_if<long long>(&value)) return static_cast<double>(*i);
    try {
        return std::stod(std::get<std::string>(value));
    } catch (const std::exception&) {
        return 0.0;
    }
}

// A stored number beyond 32 bits (a counter of 9999999999) is an error, never cut to another
// number that looks valid.
std::int32_t AsInt32(long long number) {
    if (number < INT32_MIN || number > INT32_MAX)
        throw std::out_of_range("the stored number " + std::to_string(number) +
                                " is outside the whole numbers a column of 32 bits holds");
    return static_cast<std::int32_t>(number);
}

}  // namespace

void DataLng::SetDbValue(const DbValue& value) { SetDbInteger(AsInteger(value)); }
void DataInt::SetDbValue(const DbValue& value) { SetDbInteger(AsInteger(value)); }
void DataBool::SetDbValue(const DbValue& value) { SetDbInteger(AsInteger(value)); }
void DataEnum::SetDbValue(const DbValue& value) { SetDbInteger(AsInteger(value)); }
void DataDbl::SetDbValue(const DbValue& value) { *this = AsDouble(value); }
void DataLng::SetDbInteger(long long value) { *this = AsInt32(value); }
void DataInt::SetDbInteger(long long value) { *this = AsInt32(value); }
void DataBool::SetDbInteger(long long value) { *this = value != 0; }
void DataEnum::SetDbInteger(long long value) { *this = static_cast<DWORD>(value); }

bool DataDbl::IsEmpty() const { return std::fabs(m_Value) < GetEpsilon(); }

std::string DataDbl::FormatData() const {
    // printf rounds the binary value, so 1.005 would show as 1.00 while Round gives 1.01;
    // adding zero turns a rounded -0 into 0, which shows without its sign.
    const double shown = IsEmpty() ? 0.0 : Round(m_Value, GetDecimals()) + 0.0;
    return cwsprintf("%.*f", GetDecimals(), shown);
}

int DataDbl::Compare(const DataObj& other) const {
    const double b = AsDouble(other.GetDbValue());
    if (std::fabs(m_Value - b) < GetEpsilon()) return 0;
    return m_Value < b ? -1 : 1;
}

double DataDbl::Round(double value, int decimals) {
    // The powers of ten a column's decimals ask for, exact as doubles as std::pow gives them:
    // a document's totals round every line.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scale =
        decimals >= 0 && decimals < 16 ? kPowers[decimals] : std::pow(10.0, decimals);
    // The nudge keeps 2.675 from rounding to 2.67 because of its binary form.
    const double nudge = value >= 0 ? 1e-9 : -1e-9;
    return std::round(value * scale + nudge) / scale;
}

void DataDbl::Round(int decimals) { *this = Round(m_Value, decimals); }
