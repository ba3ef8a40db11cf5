/*
 * Sums amounts per tribute code and instant, with a map that leads from each pair to its place in
 * the element list.
 */
#include "qvteleaccise/batchdocuments/TeleAcciseArray.h"

#include <initializer_list>

namespace excisebatches {

void TeleAcciseArray::Somma(const std::string& tribute, const DataDate& date, double amount) {
    std::string code = tribute;
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Two digits per part: 5 March 2026, 14:30:00 becomes 20260305143000, so dates that differ by
    // one second stay apart.
    long long instant = date.Year();
    for (const int part : {date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()})
        instant = instant * 100 + part;
    // The index stored is the size before the push, which is the new element's position. The
    // element keeps the spelling of the code that came first.
    const auto [at, added] =
        m_Index.try_emplace(std::make_pair(std::move(code), instant), m_Elements.size());
    if (added)
        m_Elements.push_back({tribute, date, amount});
    else
        m_Elements[at->second].amount += amount;
}

}  // namespace excisebatches
