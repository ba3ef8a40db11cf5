#include "tbges/DueWork.h"

#include <algorithm>
#include <utility>

namespace {
struct Entry {
    std::string name;
    DueWork::Completer completer;
};

std::vector<Entry>& Completers() {
    static std::vector<Entry> completers;
    return completers;
}
}  // namespace

DueWork::Registration::Registration(std::string name, Completer completer)
    : m_Name(std::move(name)) {
    Completers().push_back({m_Name, std::move(completer)});
}

DueWork::Registration::~Registration() {
    auto& completers = Completers();
    completers.erase(std::remove_if(completers.begin(), completers.end(),
                                    [this](const Entry& e) { return e.name == m_Name; }),
                     completers.end());
}

std::vector<std::string> DueWork::CompleteAll() {
    std::vector<std::string> left;
    // A copy: a completer may load or unload nothing, but it must not see the list change.
    const std::vector<Entry> completers = Completers();
    for (const Entry& entry : completers) {
        std::vector<std::string> lines = entry.completer();
        left.insert(left.end(), lines.begin(), lines.end());
    }
    return left;
}
