#include "qvteleaccise/batchdocuments/TeleAcciseArray.h"

#include <variant>

#include "tbgeneric/DbValue.h"

namespace excisebatches {

void TeleAcciseArray::Somma(const std::string& tribute, const DataDate& date, double amount) {
    std::string key = tribute;
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key += '|' + std::get<std::string>(date.GetDbValue());
    const auto [at, added] = m_Index.emplace(key, m_Elements.size());
    if (added)
        m_Elements.push_back({tribute, date, amount});
    else
        m_Elements[at->second].amount += amount;
}

}  // namespace excisebatches
