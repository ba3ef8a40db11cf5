#pragma once
// The manual values of the grid rows, owned. Sorted automatic rows first, then by
// reference document and container; rows equal on all three keep their order.
#include <cstddef>
#include <memory>
#include <vector>

#include "qvserver/components/VuotiManualiArrayElem.h"

namespace hubparts {

class TB_EXPORT VuotiManualiArray {
public:
    int GetSize() const { return static_cast<int>(m_Elems.size()); }
    VuotiManualiArrayElem* GetAt(int i) const { return m_Elems.at(i).get(); }
    void Add(std::unique_ptr<VuotiManualiArrayElem> elem) { m_Elems.push_back(std::move(elem)); }
    // The elements go; they are kept to be filled again (TakeSpare): a grid is rebuilt at every
    // edit of a line.
    void RemoveAll() {
        for (auto& elem : m_Elems)
            if (m_Spare.size() < kSpareKept) m_Spare.push_back(std::move(elem));
        m_Elems.clear();
    }
    // An element RemoveAll kept, its values those it had; null when there is none.
    std::unique_ptr<VuotiManualiArrayElem> TakeSpare() {
        if (m_Spare.empty()) return nullptr;
        std::unique_ptr<VuotiManualiArrayElem> elem = std::move(m_Spare.back());
        m_Spare.pop_back();
        return elem;
    }
    void Sort();

    // The ordering Sort uses: a strict weak ordering on the three keys.
    static bool LessThen(const VuotiManualiArrayElem& a, const VuotiManualiArrayElem& b);

private:
    // Up to this many elements are sorted by insertion.
    static constexpr std::size_t kSortedInPlace = 32;
    // Up to this many elements are kept for the next rebuild.
    static constexpr std::size_t kSpareKept = 64;
    std::vector<std::unique_ptr<VuotiManualiArrayElem>> m_Elems;
    std::vector<std::unique_ptr<VuotiManualiArrayElem>> m_Spare;
};

}  // namespace hubparts
