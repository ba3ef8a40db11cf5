#pragma once
// One data record of the customs' excise data file: the prefix ("ALCOPP", the tax
// warehouse's excise number, a date and the kind letter), then each field followed by a TAB,
// then CR LF. Field values are written as stored, except that a TAB, CR or LF inside one
// becomes a blank, so that a free text never shifts the fields or breaks the line.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tbgeneric/Export.h"

class DataDate;

namespace excisebatches {

class TB_EXPORT AlcoppRecord {
public:
    // An empty date writes "00000000".
    AlcoppRecord(std::string_view dutyRepository, const DataDate& date, char kind);
    // Starts the record again, without fields, keeping the room its line took.
    void Start(std::string_view dutyRepository, const DataDate& date, char kind);

    AlcoppRecord& Add(std::string_view value);
    AlcoppRecord& AddEmpty(int count = 1);
    // A field of Number(value, decimals).
    AlcoppRecord& AddNumber(double value, int decimals);
    AlcoppRecord& AddInteger(long long value);
    // YYYYMMDD as FixedWidthFields::Date writes it; the empty date is an empty field.
    AlcoppRecord& AddDate(const DataDate& date);
    std::string GetLine() const;
    // Appends the line to `text`, which a file's lines are gathered in.
    void AppendTo(std::string& text) const;

    // Sets field `number` (from 1) when the record has it.
    void Set(int number, std::string_view value);
    std::size_t GetFieldCount() const { return m_Starts.size(); }
    // The fields as written, each followed by its TAB.
    std::string GetFields() const;
    // Each field of `fields` (as GetFields gives them) that the record has, but those numbered
    // in `kept`, set to its value there.
    void SetFields(std::string_view fields, std::initializer_list<int> kept);

    // A number field: `decimals` decimals (at most 5 are taken the short way), a full stop,
    // no grouping, as FixedWidthFields::Quantity writes it.
    static std::string Number(double value, int decimals);

private:
    // The most characters the short way writes a number or a date with.
    static constexpr std::size_t kShortRoom = 24;
    // Writes the short way's text of the number at `out` and returns its end; null when the
    // value goes the general way.
    static char* ShortNumber(double value, int decimals, char* out);
    // Writes the date's eight digits at `out` and returns their end; null for a date whose
    // parts do not fit them, which the general conversion writes.
    static char* ShortDate(const DataDate& date, char* out);
    // Room for `count` more characters after the line's end.
    char* Room(std::size_t count) {
        if (m_Line.size() - m_Size < count) Grow(count);
        return m_Line.data() + m_Size;
    }
    void Grow(std::size_t count);
    // Appends the characters, blanking those that would break the line.
    void Write(std::string_view value);
    // Ends at `end` a field written in the room.
    AlcoppRecord& Close(char* end) {
        *end = '\t';
        m_Size = static_cast<std::size_t>(end + 1 - m_Line.data());
        return *this;
    }
    static char Safe(char c) {
        // Every character that could break the line sorts at or below CR.
        return static_cast<unsigned char>(c) <= '\r' && (c == '\t' || c == '\r' || c == '\n') ? ' '
                                                                                              : c;
    }

    // The most fields a record has (a C record of a test-environment run).
    static constexpr std::size_t kFieldsReserved = 32;
    // The line without its CR LF in its first m_Size characters: the prefix, then each field
    // and its TAB. The rest is room, so that a field is written without the string's own
    // bookkeeping for each character.
    std::string m_Line;
    std::size_t m_Size = 0;
    // The prefix up to its kind letter, kept while the records of a walk share the tax
    // warehouse and the date.
    std::size_t m_DatedSize = 0;
    std::string m_Repository;
    int m_Year = 0, m_Month = 0, m_Day = 0;
    // Where each field begins in the line.
    std::vector<std::size_t> m_Starts;
};

}  // namespace excisebatches
