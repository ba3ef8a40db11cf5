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
    // Starts the record again, without fields, keeping the room its line took.
    void Start(std::string_view dutyRepository, const DataDate& date, char kind);

    AlcoppRecord& Add(std::string_view value);
    AlcoppRecord& AddEmpty(int count = 1);
    std::string GetLine() const;
    // Appends the line to `text`, which a file's lines are gathered in.
    void AppendTo(std::string& text) const;

    // Sets field `number` (from 1) when the record has it.
    void Set(int number, std::string_view value);
    std::size_t GetFieldCount() const { return m_Starts.size(); }

    static std::string PrefixDate(const DataDate& date);
    // A number field: `decimals` decimals (at most 5 are taken the short way), a full stop,
    // no grouping, as FixedWidthFields::Quantity writes it.
    static std::string Number(double value, int decimals);

private:
    // Blanks the TABs, CRs and LFs of the line from `from` to `to`.
    void Blank(std::size_t from, std::size_t to);
    // The most fields a record has (a C record of a test-environment run).
    static constexpr std::size_t kFieldsReserved = 32;
    // The line without its CR LF: the prefix, then each field and its TAB.
    std::string m_Line;
    // Where each field begins in the line.
    std::vector<std::size_t> m_Starts;
};

}  // namespace excisebatches
