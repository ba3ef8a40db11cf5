#include "qvteleaccise/batchdocuments/TeleAcciseArray.h"

#include "tbgeneric/DataStr.h"

namespace excisebatches {

void TeleAcciseArray::Somma(const std::string& tribute, const DataDate& date, double amount) {
    for (TeleAcciseArrayElem& elem : m_Elements)
        if (DataStr(elem.tribute) == tribute && elem.date == date) {
            elem.amount += amount;
            return;
        }
    m_Elements.push_back({tribute, date, amount});
}

}  // namespace excisebatches
