/*
 * Ranks known names by how few edits separate them from a mistyped one and words the result as a
 * hint for an error message. Of compares lowered copies and returns the names as they were given;
 * Hint quotes them, or points to the describe command when nothing is near.
 */
#include "host/NearbyNames.h"

#include <algorithm>
#include <cctype>

#include "host/TerminalSafeBuffer.h"

namespace {

std::string Lowered(const std::string& text) {
    std::string lowered = text;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// Letters typed, left out, changed or swapped to go from one to the other.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> before(b.size() + 1), row(b.size() + 1), last(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Three rows are enough: last is two letters back, before is one back, and row is
        // overwritten for the current letter. The copies must run in this order.
        last = before;
        before = row;
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + changed});
            // Two neighbouring letters swapped cost one step, not two: "ab" to "ba" gives 1. The
            // swap reaches two rows back, hence the i > 1 and j > 1 guards.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], last[j - 2] + 1);
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> NearbyNames::Of(const std::string& typed,
                                         const std::vector<std::string>& names, size_t most) {
    const std::string wanted = Lowered(typed);
    // Within about a third of the name's letters, and at least two.
    const size_t reach = std::max<size_t>(2, wanted.size() / 3);
    std::vector<std::pair<size_t, std::string>> near;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        const std::string candidate = Lowered(name);
        size_t distance = EditDistance(wanted, candidate);
        // A name that contains the typed text, or is contained in it, is pulled in at the edge of
        // the reach, so closer spellings still come first. Under three letters typed, this would
        // match too much.
        const bool holds = wanted.size() >= 3 && (candidate.find(wanted) != std::string::npos ||
                                                  wanted.find(candidate) != std::string::npos);
        if (holds) distance = std::min(distance, reach);
        if (distance > reach) continue;
        if (std::none_of(near.begin(), near.end(),
                         [&name](const auto& kept) { return kept.second == name; }))
            near.emplace_back(distance, name);
    }
    // Stable, so names at equal distance keep the order given.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> nearest;
    for (const auto& [distance, name] : near) {
        if (nearest.size() == most) break;
        nearest.push_back(name);
    }
    return nearest;
}

std::string NearbyNames::Hint(const std::string& typed, const std::vector<std::string>& names,
                              const std::string& documentNamespace) {
    const std::vector<std::string> nearest = Of(typed, names);
    if (nearest.empty())
        return documentNamespace.empty()
                   ? std::string()
                   : " (calicore describe " + documentNamespace + " lists them)";
    std::string hint = " (nearby: ";
    for (size_t i = 0; i < nearest.size(); ++i)
        hint += (i ? ", \"" : "\"") + TerminalSafeBuffer::Escape(nearest[i]) + "\"";
    return hint + ")";
}
