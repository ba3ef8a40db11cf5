#pragma once
// One data record of the customs' excise data file: the prefix ("ALCOPP", the tax
// warehouse's excise number, a date and the kind letter), then each field followed by a TAB,
// then CR LF. Field values are written as stored, except that a TAB, CR or LF inside one
// becomes a blank, so that a free text never shifts the fields or breaks the line.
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
    // Starts the record again, without fields, keeping the room its fields took.
    void Start(std::string_view dutyRepository, const DataDate& date, char kind);

    AlcoppRecord& Add(std::string_view value);
    AlcoppRecord& AddEmpty(int count = 1);
    std::string GetLine() const;
    // Appends the line to `text`, which a file's lines are gathered in.
    void AppendTo(std::string& text) const;

    // Sets field `number` (from 1) when the record has it.
    void Set(int number, std::string_view value);
    std::size_t GetFieldCount() const { return m_nFields; }

    static std::string PrefixDate(const DataDate& date);

private:
    // Inline: it runs on every field of every record.
    static void Blank(std::string& text) {
        for (char& c : text)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    // The most fields a record has (a C record of a test-environment run).
    static constexpr std::size_t kFieldsReserved = 32;
    // The next field, its text reused from an earlier record when there was one.
    std::string& NextField();
    std::string m_Prefix;
    // The fields in use are the first m_nFields; those after keep their room for reuse.
    std::vector<std::string> m_Fields;
    std::size_t m_nFields = 0;
};

}  // namespace excisebatches
