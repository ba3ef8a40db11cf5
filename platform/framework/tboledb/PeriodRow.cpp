/*
 * Fills in a period table's declaration through chained setters. Each one replaces its whole
 * column list instead of adding to it, so a second call with the same setter discards the first
 * list.
 */
#include "tboledb/PeriodRow.h"

#include <utility>

PeriodRow PeriodRow::Of(std::string table, Period period) {
    PeriodRow row;
    row.table = std::move(table);
    row.period = period;
    return row;
}

PeriodRow& PeriodRow::Keys(std::vector<std::string> columns) {
    keys = std::move(columns);
    return *this;
}

PeriodRow& PeriodRow::Periods(std::vector<std::string> columns) {
    periods = std::move(columns);
    return *this;
}

PeriodRow& PeriodRow::Carries(std::vector<std::string> columns) {
    carried = std::move(columns);
    return *this;
}

const char* PeriodRow::NameOf(Period period) {
    return period == Period::Month ? "month" : "year";
}
