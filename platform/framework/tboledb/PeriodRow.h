#pragma once
// A table that keeps one row per period (a year's balance, a month's cost, a register's numbers
// of a year), declared once next to its table, so that every road that makes, reads or
// recomputes its rows holds one rule and the period walk finds every such table:
//
//   a period's row is what the period before it carries plus the period's own movements.
//
// So a row is never made empty where the period before carries something; a change in an
// earlier period (a document entered late, edited, moved or deleted) recomputes every later row
// of the same key in the same transaction; a reading for a date takes the latest row up to that
// date with the opening of its year; and a movement is filed in the period of its own date.
//
// How to declare: a table library lists them in its registration
// (TableLibraryInterface::Lists::periods):
//
//     PeriodRow::Of("MA_ItemsMonthlyBalances", PeriodRow::Period::Month)
//         .Keys({"Item", "Storage"})
//         .Periods({"FiscalYear", "BalanceMonth"})
//         .Carries({"InitialQty", "InitialValue"})
#include <string>
#include <vector>

struct PeriodRow {
    enum class Period { Year, Month };

    std::string table;
    Period period = Period::Year;
    // What names the thing a row keeps a figure of (a customer and container, an item and
    // storage, a register).
    std::vector<std::string> keys;
    // The columns that name the row's period: the year, then the month for a monthly row.
    std::vector<std::string> periods;
    // The columns a row takes from the period before it (its opening), besides its own
    // movements.
    std::vector<std::string> carried;

    static PeriodRow Of(std::string table, Period period);
    PeriodRow& Keys(std::vector<std::string> columns);
    PeriodRow& Periods(std::vector<std::string> columns);
    PeriodRow& Carries(std::vector<std::string> columns);

    static const char* NameOf(Period period);
};
