#pragma once
// The extra column sets of one host record class; owns its entries.
#include <memory>
#include <vector>

#include "tboledb/CRTAddOnNewFields.h"

class CRTAddOnNewFieldsArray {
public:
    // Takes ownership; returns the entry's index.
    int Add(CRTAddOnNewFields* entry) {
        m_Entries.emplace_back(entry);
        return static_cast<int>(m_Entries.size()) - 1;
    }
    int GetSize() const { return static_cast<int>(m_Entries.size()); }
    const CRTAddOnNewFields* GetAt(int i) const { return m_Entries.at(static_cast<size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<CRTAddOnNewFields>> m_Entries;
};
