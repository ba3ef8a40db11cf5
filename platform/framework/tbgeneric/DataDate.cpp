/*
 * Keeps a date as six calendar fields and two flags, one for carrying a time and one for being a
 * time of day alone. Text and database values that name no valid date end as the empty date,
 * 31/12/1799. Assignment copies the fields but obeys the target's own flags, so these belong to
 * the variable rather than the value. Comparison works on the stored text, and day arithmetic on a
 * count of days from 1970-01-01.
 */
#include "tbgeneric/DataDate.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNCREATE(DataDate, DataObj)

namespace {

// Howard Hinnant's civil-date conversions.
long long DaysFromCivil(int y, int m, int d) {
    // Years run from March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days; taking off 399 makes the division round down for
    // negative years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 May gives (153 * 2 + 2) / 5 = 61, the 31 of March and the 30 of April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 comes to 4 * 146097 + 135080 = 719468, so taking that off makes it day 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months from March: 0 is March, while 10 and 11 are January and February, which go back to
    // the next calendar year below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

DataDate::DataDate() {
    Clear();
}

DataDate::DataDate(int day, int month, int year, int hour, int minute, int second)
    : m_Year(year), m_Month(month), m_Day(day), m_Hour(hour), m_Minute(minute), m_Second(second) {
    // A time such as 24:00 or 10:60 read from a file would give a stored form that sorts
    // apart from the instant it names, so it makes the date as invalid as 31/02 does.
    if (!IsValidDate(day, month, year) || !IsValidTime(hour, minute, second)) {
        Clear();
        return;
    }
    // Midnight, even when passed explicitly, gives a plain date.
    m_bFullDate = hour || minute || second;
}

DataDate& DataDate::operator=(const DataDate& other) {
    if (this == &other) return *this;
    m_Year = other.m_Year;
    m_Month = other.m_Month;
    m_Day = other.m_Day;
    // A plain date assigned 15/03/2024 10:30 takes the day and stays at midnight.
    m_Hour = m_bFullDate ? other.m_Hour : 0;
    m_Minute = m_bFullDate ? other.m_Minute : 0;
    m_Second = m_bFullDate ? other.m_Second : 0;
    if (m_bTime) KeepTimeOfDay();
    SetModified();
    return *this;
}

void DataDate::KeepTimeOfDay() {
    // Tested first, since writing the fixed date over an empty value would turn it into a real
    // midnight.
    if (IsEmpty()) {
        m_Hour = m_Minute = m_Second = 0;
        return;
    }
    m_Day = kTimeDay;
    m_Month = kTimeMonth;
    m_Year = kTimeYear;
}

DataDate DataDate::Today() {
    const DataDate now = Now();
    return DataDate(now.Day(), now.Month(), now.Year());
}

DataDate DataDate::Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DataDate(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

namespace {
// Whether a scan that read `fields` numbers, with `ends` the offsets after the date, the hour,
// the minutes and the seconds, took the whole text: text left after the date or the time makes
// it no date, and a time must be set apart from the date ("2024-03-1510" is no date).
bool ReadWhole(const std::string& text, int fields, const int (&ends)[4]) {
    if (fields < 3) return false;
    // With 3 fields the scan must end at ends[0], with 6 at ends[3]; an offset never reached is
    // still -1 and matches no length.
    if (ends[fields - 3] != static_cast<int>(text.size())) return false;
    return fields == 3 || std::isspace(static_cast<unsigned char>(text[ends[0]]));
}
}  // namespace

DataDate DataDate::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const std::string t = Trim(text);
    int iso[4] = {-1, -1, -1, -1}, local[4] = {-1, -1, -1, -1};
    // The %n offsets are not counted as fields: "2024-03-15 10:30" returns 5 and sets iso[2] to
    // 16, the length of the text.
    const int isoFields = std::sscanf(t.c_str(), "%4d-%2d-%2d%n %2d%n:%2d%n:%2d%n", &y, &mo, &d,
                                      &iso[0], &h, &iso[1], &mi, &iso[2], &s, &iso[3]);
    bool read = ReadWhole(t, isoFields, iso);
    if (!read) {
        // The second scan leaves these alone when the text has no time, so they must start from
        // zero.
        h = mi = s = 0;
        const int localFields =
            std::sscanf(t.c_str(), "%2d/%2d/%4d%n %2d%n:%2d%n:%2d%n", &d, &mo, &y, &local[0], &h,
                        &local[1], &mi, &local[2], &s, &local[3]);
        read = ReadWhole(t, localFields, local);
    }
    if (read) {
        DataDate date(d, mo, y, h, mi, s);
        return date;
    }
    return DataDate();
}

DataDate DataDate::ParseTime(const std::string& text) {
    const std::string t = Trim(text);
    int h = 0, mi = 0, s = 0, end = -1, endSeconds = -1;
    const int fields = std::sscanf(t.c_str(), "%2d:%2d%n:%2d%n", &h, &mi, &end, &s, &endSeconds);
    const bool whole = (fields == 2 && end == static_cast<int>(t.size())) ||
                       (fields == 3 && endSeconds == static_cast<int>(t.size()));
    // Digits only: "+1:05" or " 9:05" is no time a user typed.
    const bool digits = !t.empty() && std::isdigit(static_cast<unsigned char>(t[0]));
    if (!whole || !digits || !IsValidTime(h, mi, fields == 3 ? s : 0)) return DataDate();
    DataDate time(kTimeDay, kTimeMonth, kTimeYear, h, mi, fields == 3 ? s : 0);
    time.SetAsTime();
    return time;
}

bool DataDate::IsEmpty() const {
    // The date alone decides; the hours are not looked at.
    return m_Year == 1799 && m_Month == 12 && m_Day == 31;
}

// The two flags stay, so a cleared time of day is still a time of day.
void DataDate::Clear() {
    m_Year = 1799;
    m_Month = 12;
    m_Day = 31;
    m_Hour = m_Minute = m_Second = 0;
}

std::string DataDate::FormatData() const {
    if (IsEmpty()) return {};
    // Tested before the full date, because SetAsTime sets both flags.
    if (m_bTime) return cwsprintf("%02d:%02d:%02d", m_Hour, m_Minute, m_Second);
    if (m_bFullDate)
        return cwsprintf("%02d/%02d/%04d %02d:%02d:%02d", m_Day, m_Month, m_Year, m_Hour, m_Minute,
                         m_Second);
    return cwsprintf("%02d/%02d/%04d", m_Day, m_Month, m_Year);
}

DbValue DataDate::GetDbValue() const {
    DbValue stored = std::string();
    CopyDbValueTo(stored);
    return stored;
}

void DataDate::CopyDbValueTo(DbValue& into) const {
    // Written by hand: every stored date passes here, on every read and write.
    auto* text = std::get_if<std::string>(&into);
    // A string already held is reused with its buffer; another kind of value is replaced by a
    // string.
    if (!text) text = &into.emplace<std::string>();
    std::string& out = *text;
    out.assign("0000-00-00 00:00:00");
    // Fills digits from the right with leading zeros: 7 in two digits gives "07".
    const auto put = [&out](size_t at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            out[at + static_cast<size_t>(i)] = char('0' + value % 10);
    };
    put(0, m_Year, 4);
    put(5, m_Month, 2);
    put(8, m_Day, 2);
    put(11, m_Hour, 2);
    put(14, m_Minute, 2);
    put(17, m_Second, 2);
}

namespace {
// The stored form "YYYY-MM-DD HH:MM:SS", read without the general parser: each row read sets
// its dates from it.
bool ReadStored(std::string_view text, int& y, int& mo, int& d, int& h, int& mi, int& s) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':')
        return false;
    bool digits = true;
    const auto num = [&text, &digits](size_t at, size_t count) {
        int v = 0;
        for (size_t i = 0; i < count; ++i) {
            // A character below '0' wraps to a huge unsigned number, so the single test against 9
            // rejects both sides.
            const unsigned digit = static_cast<unsigned char>(text[at + i]) - '0';
            digits = digits && digit <= 9;
            v = v * 10 + static_cast<int>(digit);
        }
        return v;
    };
    y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
    return digits;
}
}  // namespace

void DataDate::SetDbValue(const DbValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text)
        SetDbText(*text);
    else
        *this = DataDate();
}

void DataDate::SetDbText(std::string_view text) {
    // The empty date, every date column's default, is what many rows hold.
    if (text == EmptyStored) {
        Clear();
        SetModified();
        return;
    }
    int y, mo, d, h, mi, s;
    if (ReadStored(text, y, mo, d, h, mi, s))
        *this = DataDate(d, mo, y, h, mi, s);
    else
        *this = Parse(std::string(text));
}

int DataDate::Compare(const DataObj& other) const {
    // Fixed widths with leading zeros make text order the order in time; a plain date compares as
    // its midnight.
    const DbValue a = GetDbValue();
    const DbValue b = other.GetDbValue();
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

void DataDate::SetFullDate(bool full) {
    m_bFullDate = full;
    if (!full) m_Hour = m_Minute = m_Second = 0;
}

void DataDate::SetAsTime(bool asTime) {
    m_bTime = asTime;
    if (!asTime) return;
    // Without this flag, a later assignment would drop the hours.
    m_bFullDate = true;
    KeepTimeOfDay();
}

void DataDate::SetDate(int day, int month, int year) {
    if (!IsValidDate(day, month, year)) {
        Clear();
        return;
    }
    m_Day = day;
    m_Month = month;
    m_Year = year;
    SetModified();
}

void DataDate::SetTime(int hour, int minute, int second) {
    m_Hour = hour;
    m_Minute = minute;
    m_Second = second;
    m_bFullDate = true;
    SetModified();
}

int DataDate::DayOfWeek() const {
    const long long n = DayNumber();
    // Day 0 was a Thursday, hence the 4. The second + 7 serves dates before 1970: day -5 gives -1,
    // then 6, a Saturday.
    return static_cast<int>(((n + 4) % 7 + 7) % 7);
}

long long DataDate::DayNumber() const {
    return DaysFromCivil(m_Year, m_Month, m_Day);
}

DataDate DataDate::AddDays(long long days) const {
    int y, m, d;
    CivilFromDays(DayNumber() + days, y, m, d);
    // The copy carries over the time and both flags; just the day changes.
    DataDate out(*this);
    out.m_Year = y;
    out.m_Month = m;
    out.m_Day = d;
    return out;
}

DataDate DataDate::AddMonths(int months) const {
    // Months counted from year 0: 31/01/2024 plus 1 is 24289, which gives 2024 and month 2, and
    // the day is cut to 29.
    const int total = m_Year * 12 + (m_Month - 1) + months;
    DataDate out(*this);
    out.m_Year = total / 12;
    out.m_Month = total % 12 + 1;
    out.m_Day = std::min(m_Day, DaysInMonth(out.m_Month, out.m_Year));
    return out;
}

int DataDate::DaysInMonth(int month, int year) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The 0 also makes IsValidDate refuse such a month, as no day from 1 up fits.
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool DataDate::IsValidDate(int day, int month, int year) {
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(month, year);
}

bool DataDate::IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}
