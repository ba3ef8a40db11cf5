/*
 * Holds a copy of the document's message list and joins it to a later one.
 */
#include "host/MessageKeeper.h"

#include <algorithm>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"

bool MessageKeeper::Keep() {
    m_Kept = m_pDocument->GetMessages()->GetMessages();
    return true;
}

std::vector<CMessages::Message> MessageKeeper::Merged(const std::vector<CMessages::Message>& kept,
                                                      const std::vector<CMessages::Message>& now) {
    const auto same = [](const CMessages::Message& a, const CMessages::Message& b) {
        return a.type == b.type && a.text == b.text;
    };
    // With A kept, a list of A, B comes back unchanged, while B alone becomes A, B.
    if (now.size() >= kept.size() && std::equal(kept.begin(), kept.end(), now.begin(), same))
        return now;
    std::vector<CMessages::Message> all = kept;
    all.insert(all.end(), now.begin(), now.end());
    return all;
}
