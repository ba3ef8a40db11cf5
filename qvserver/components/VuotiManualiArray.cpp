#include "qvserver/components/VuotiManualiArray.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace hubparts {

bool VuotiManualiArray::LessThen(const VuotiManualiArrayElem& a, const VuotiManualiArrayElem& b) {
    const bool aAutomatic = a.GetIsAutomatic();
    const bool bAutomatic = b.GetIsAutomatic();
    if (aAutomatic != bAutomatic) return aAutomatic;
    const std::int32_t aDocIdRef = a.GetDocIdRef();
    const std::int32_t bDocIdRef = b.GetDocIdRef();
    if (aDocIdRef != bDocIdRef) return aDocIdRef < bDocIdRef;
    return a.GetEmpty().Compare(b.GetEmpty()) < 0;
}

void VuotiManualiArray::Sort() {
    const auto less = [](const std::unique_ptr<VuotiManualiArrayElem>& a,
                         const std::unique_ptr<VuotiManualiArrayElem>& b) {
        return LessThen(*a, *b);
    };
    // Sorted again for each row a rebuild fills: after the first, there is nothing to move.
    if (std::is_sorted(m_Elems.begin(), m_Elems.end(), less)) return;
    // Stable: elements equal on all three keys keep the order they were saved in. A grid
    // holds a few rows, sorted at every edit of a line: in place, without a buffer.
    if (m_Elems.size() <= kSortedInPlace) {
        for (std::size_t i = 1; i < m_Elems.size(); ++i)
            for (std::size_t j = i; j > 0 && less(m_Elems[j], m_Elems[j - 1]); --j)
                std::swap(m_Elems[j], m_Elems[j - 1]);
        return;
    }
    std::stable_sort(m_Elems.begin(), m_Elems.end(), less);
}

}  // namespace hubparts
