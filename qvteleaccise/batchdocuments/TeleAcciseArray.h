#pragma once
// The excise of a run summed by tribute code and date, in the order in which each pair first
// occurred.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataDate.h"

namespace excisebatches {

struct TeleAcciseArrayElem {
    std::string tribute;
    DataDate date;
    double amount = 0.0;
};

class TeleAcciseArray {
public:
    // Adds the amount to the pair's element (codes compared without regard to case).
    void Somma(const std::string& tribute, const DataDate& date, double amount);
    const std::vector<TeleAcciseArrayElem>& GetElements() const { return m_Elements; }
    void RemoveAll() {
        m_Elements.clear();
        m_Index.clear();
    }

private:
    std::vector<TeleAcciseArrayElem> m_Elements;
    // Each pair's element: the upper-cased code and the date's parts (which its stored text
    // writes), year first.
    std::map<std::pair<std::string, long long>, std::size_t> m_Index;
};

}  // namespace excisebatches
