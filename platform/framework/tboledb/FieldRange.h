#pragma once
// What a stored field may hold, declared once next to its table; the platform holds it on every
// road that writes the field: as the user types it (a form's control, a grid's cell) and again
// when any row is written (a document's save, a batch, an import, a function called by name).
//
// How to declare a range: a table library lists them in its registration
// (TableLibraryInterface::Lists::ranges; a host area passes them to RegisterHostTables), one
// entry per column, a column of an extra set on a host table under the host table's name:
//
//     FieldRange::Of("QV_SaleEmptyMovDetail", "ManualReturnedQty").Count()
//     FieldRange::Of("QV_Technicians", "HourlyCost").AtLeast(0)
//     FieldRange::Of("QV_TechnicianCosts", "DateTo").NotBefore("DateFrom")
//     FieldRange::Of("QV_TeleAcciseDefault", "UACode").Code(kLettersDigits, 13).Required()
//     FieldRange::Any("ERP_SaleDocDetail", "Discount", "a price correction of either sign")
//
// A field that takes any value says so with its reason, so that a field left undeclared is
// one nobody looked at. A value a range refuses is never stored: the write throws
// FieldRangeError naming the table, the column and the range, and a document's grid adds the
// row. A control that no table stores declares its range on the control
// (CParsedCtrl::SetDeclaredRange).
#include <optional>
#include <string>

#include "tbgeneric/DbValue.h"

class DataObj;
class SqlRecord;

struct FieldRange {
    // The most a signed 32-bit column (a count, a counter, a line number) stores.
    static constexpr double kMostInt32 = 2147483647.0;
    // Characters of codes, for Code().
    static constexpr const char* kLettersDigits = "A-Za-z0-9";

    std::string table;
    std::string column;
    std::optional<double> least;
    std::optional<double> most;
    bool whole = false;
    // Another date column of the same row that this date may not come before (both set).
    std::string notBefore;
    // The characters a code may hold, as single characters and ranges "A-Z" (empty: any
    // printable), and its most characters (0: as wide as the column stores).
    std::string characters;
    int width = 0;
    // Empty is refused (a zero number, an empty date or code).
    bool required = false;
    // Why the field takes any value; a field so declared is never refused.
    std::string anyValue;
    // What kind of value the field holds, as messages name it ("an alcohol degree"), when it is
    // one of the shared meanings above; and how it is typed, when not as a plain number.
    std::string meaning;
    std::string typed;

    static FieldRange Of(std::string table, std::string column);
    static FieldRange Any(std::string table, std::string column, std::string why);

    FieldRange& AtLeast(double value);
    FieldRange& AtMost(double value);
    FieldRange& Whole();
    // Not negative.
    FieldRange& NonNegative() { return AtLeast(0); }
    // A whole number a signed 32-bit column stores, not negative: crates, packs, counters.
    FieldRange& Count() { return Whole().AtLeast(0).AtMost(kMostInt32); }
    FieldRange& NotBefore(std::string otherDate);
    FieldRange& Code(std::string allowed, int mostCharacters = 0);
    FieldRange& Required();

    // Values of one meaning share one range, declared here once, so that two fields holding
    // the same kind of value never take different ones (and every message says it alike):
    // an alcohol degree, from 0 to 100.
    FieldRange& AlcoholDegree();
    // A distance: not negative.
    FieldRange& Distance();
    // A sequence number from 1, at most `most` (a text column holds its digits); empty when not
    // given yet (an e-AD entered by hand, which the customs' file writes as the first).
    FieldRange& SequenceNumber(double most = kMostInt32);
    // A time of the day, in seconds after midnight, typed as hh:mm.
    FieldRange& TimeOfDay();

    bool TakesAnyValue() const { return !anyValue.empty(); }
    // What the field takes, as messages show it: "a whole number from 0 to 2147483647".
    std::string Describe() const;
    // Empty when `value` may be stored in the field; otherwise why not, in the words of
    // Describe. `row`, when given, is the record whose other columns the range compares with
    // (a date's pair); `value` replaces the field's own value there.
    std::string Refusal(const DataObj& value, const SqlRecord* row = nullptr) const;
    // The same for a stored value as a write holds it.
    std::string Refusal(const DbValue& value, bool empty, const SqlRecord* row) const;
    // "TABLE.COLUMN" upper-cased: the key the catalog finds a range by.
    static std::string KeyOf(const std::string& table, const std::string& column);
    std::string Key() const { return KeyOf(table, column); }

    // A number's range (least, most or whole), for a number column or a number kept as text.
    bool IsNumber() const { return least || most || whole; }

private:
    // The range's own words, without its meaning.
    std::string Shape() const;
    std::string NumberRefusal(double number) const;
    std::string DigitsRefusal(const std::string& text) const;
    std::string TextRefusal(const std::string& text) const;
    std::string PairRefusal(const DbValue& value, const SqlRecord& row) const;
    bool IsAllowedCharacter(char32_t c) const;
};
