#pragma once
#include "tbgeneric/DataObj.h"

// Date, or date and time. Stored as "YYYY-MM-DD HH:MM:SS" (a plain date at midnight) so
// that dates and date-times compare as text; the empty date is 1799-12-31 00:00:00.
class DataDate : public DataObj {
    DECLARE_DYNCREATE(DataDate)
public:
    static constexpr const char* EmptyStored = "1799-12-31 00:00:00";

    DataDate();
    DataDate(int day, int month, int year, int hour = 0, int minute = 0, int second = 0);
    DataDate(const DataDate&) = default;
    DataDate& operator=(const DataDate& other);

    static DataDate Today();
    static DataDate Now();
    // Accepts the stored form, "YYYY-MM-DD" and "DD/MM/YYYY"; an empty date otherwise.
    static DataDate Parse(const std::string& text);

    WORD GetDataType() const override { return DataType::Date; }
    bool IsEmpty() const override;
    void Clear() override;
    std::string FormatData() const override;
    DbValue GetDbValue() const override;
    void SetDbValue(const DbValue& value) override;
    void SetDbText(std::string_view text) override;
    void CopyDbValueTo(DbValue& into) const override;
    int Compare(const DataObj& other) const override;
    std::unique_ptr<DataObj> Clone() const override { return std::make_unique<DataDate>(*this); }

    // A full date shows and keeps its time; a plain date keeps midnight.
    void SetFullDate(bool full = true);
    bool IsFullDate() const { return m_bFullDate; }
    // A time of day: it shows and keeps the time alone ("HH:MM:SS"), on the date the host
    // databases keep times on (kTimeDay), so that two times compare as the hours they name;
    // whatever date a value assigned to it carries is dropped.
    void SetAsTime(bool asTime = true);
    bool IsATime() const { return m_bTime; }
    static constexpr int kTimeDay = 30, kTimeMonth = 12, kTimeYear = 1899;
    // "HH:MM" or "HH:MM:SS" as a time of day; an empty date otherwise.
    static DataDate ParseTime(const std::string& text);
    void SetDate(int day, int month, int year);
    void SetTime(int hour, int minute, int second);

    int Day() const { return m_Day; }
    int Month() const { return m_Month; }
    int Year() const { return m_Year; }
    int Hour() const { return m_Hour; }
    int Minute() const { return m_Minute; }
    int Second() const { return m_Second; }
    // 0 Sunday .. 6 Saturday.
    int DayOfWeek() const;
    // Days since 1970-01-01.
    long long DayNumber() const;
    DataDate AddDays(long long days) const;
    DataDate AddMonths(int months) const;
    static bool IsValidDate(int day, int month, int year);
    static bool IsValidTime(int hour, int minute, int second);
    static int DaysInMonth(int month, int year);

    bool operator==(const DataDate& o) const { return Compare(o) == 0; }
    bool operator<(const DataDate& o) const { return Compare(o) < 0; }
    bool operator<=(const DataDate& o) const { return Compare(o) <= 0; }
    bool operator>(const DataDate& o) const { return Compare(o) > 0; }
    bool operator>=(const DataDate& o) const { return Compare(o) >= 0; }

private:
    // A time of day keeps its hours on the date times are kept on; the empty date stays empty.
    void KeepTimeOfDay();

    int m_Year, m_Month, m_Day, m_Hour, m_Minute, m_Second;
    bool m_bFullDate = false;
    bool m_bTime = false;
};
