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
    void RemoveAll() { m_Elems.clear(); }
    void Sort();

    // The ordering Sort uses: a strict weak ordering on the three keys.
    static bool LessThen(const VuotiManualiArrayElem& a, const VuotiManualiArrayElem& b);

private:
    // Up to this many elements are sorted by insertion.
    static constexpr std::size_t kSortedInPlace = 32;
    std::vector<std::unique_ptr<VuotiManualiArrayElem>> m_Elems;
};

}  // namespace hubparts
