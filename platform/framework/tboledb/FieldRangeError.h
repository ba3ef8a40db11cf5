#pragma once
// A write refused because a value lies outside its field's declared range (FieldRange):
// nothing of the row is stored. The message names the table, the row when the writer knows
// it (a grid's line), the column, the value and the range.
#include <string>
#include <utility>

#include "tboledb/SqlException.h"

class FieldRangeError : public SqlException {
public:
    FieldRangeError(std::string table, std::string column, std::string value, std::string range,
                    int row = 0)
        : SqlException(Text(table, column, value, range, row)),
          m_Table(std::move(table)),
          m_Column(std::move(column)),
          m_Value(std::move(value)),
          m_Range(std::move(range)) {}

    // The same refusal on line `row` (from 1) of a grid.
    FieldRangeError OnRow(int row) const { return {m_Table, m_Column, m_Value, m_Range, row}; }
    const std::string& GetTable() const { return m_Table; }
    const std::string& GetColumn() const { return m_Column; }
    const std::string& GetRange() const { return m_Range; }

    static std::string Text(const std::string& table, const std::string& column,
                            const std::string& value, const std::string& range, int row) {
        return table + (row > 0 ? ", row " + std::to_string(row) : std::string()) +
               ", column " + column + ": \"" + value + "\" is out of range: it takes " + range;
    }

private:
    std::string m_Table;
    std::string m_Column;
    std::string m_Value;
    std::string m_Range;
};
