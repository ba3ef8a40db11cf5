/*
 * Works out the id and the number for a new loan contract from those already stored. Read takes
 * the highest id, then scans the numbers under the year's prefix for the highest counter, and Next
 * writes the counter that follows. The result is only computed: nothing is stored or reserved
 * here.
 */
#include "rizezudu/documents/ContractNumbering.h"

#include <algorithm>
#include <cstdio>

#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

namespace {
constexpr size_t kCounterWidth = 5;

// The counter of a number under the prefix: every digit after the slash; false when the
// number has another form (typed by hand).
bool CounterOf(const std::string& number, const std::string& prefix, long long& counter,
               size_t& width) {
    // A number equal to the bare prefix is refused too, so digits is never empty when it reaches
    // stoll.
    if (number.size() <= prefix.size() || number.compare(0, prefix.size(), prefix) != 0)
        return false;
    const std::string digits = number.substr(prefix.size());
    // Eighteen digits always fit in a long long, even after Next adds one.
    if (digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    counter = std::stoll(digits);
    width = digits.size();
    return true;
}
}  // namespace

std::string ContractNumbering::Prefix(int year) {
    const std::string text = std::to_string(year) + "/";
    // Keeps the last three characters, slash included: 2024 gives "2024/" and then "24/".
    return text.size() > 3 ? text.substr(text.size() - 3) : text;
}

std::string ContractNumbering::Next(const std::string& prefix, long long highest, size_t width) {
    char counter[32];
    // The width is a minimum: 41 with width 5 gives 00042, while 99999 gives 100000 with nothing
    // cut off.
    std::snprintf(counter, sizeof counter, "%0*lld", static_cast<int>(width), highest + 1);
    return prefix + counter;
}

ContractNumbers ContractNumbering::Read(SqlSession* session, int year) {
    lendtables::TContracts contract;
    long lastId = 0;
    {
        // The inner block ends this query before the next one binds the same contract record. With
        // no contracts lastId stays 0 and the first id is 1.
        SqlTable last(&contract, session);
        last.Open();
        last.Select(contract.Contract_Id);
        last.AddSortColumn(contract.Contract_Id, true);
        last.SetMaxRows(1);
        last.Query();
        if (!last.IsEOF()) lastId = contract.Contract_Id;
    }
    const std::string prefix = Prefix(year);
    SqlTable numbers(&contract, session);
    numbers.Open();
    numbers.Select(contract.ContractNo);
    numbers.AddFilterLike(contract.ContractNo);
    numbers.AddParam("Prefix", contract.ContractNo);
    numbers.SetParamLike("Prefix", DataStr(prefix));
    numbers.Query();
    long long highest = 0;
    size_t width = kCounterWidth;
    for (; !numbers.IsEOF(); numbers.MoveNext()) {
        long long counter = 0;
        size_t digits = 0;
        // Numbers typed by hand can share the prefix, so each row is checked again and other forms
        // are passed over.
        if (!CounterOf(contract.ContractNo.GetString(), prefix, counter, digits)) continue;
        if (counter >= highest) {
            highest = counter;
            // The width follows the highest number: after 24/000041 comes 24/000042, but never
            // fewer than five digits.
            width = std::max(kCounterWidth, digits);
        }
    }
    return {lastId + 1, Next(prefix, highest, width)};
}

}  // namespace lendforms
