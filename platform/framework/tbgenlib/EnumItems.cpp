/*
 * Maps enumeration tags to their item texts, in a mutex-guarded registry shared by the whole
 * process. An item's number is its position in the registered vector, so values are built from
 * positions and texts are found by indexing. Where a tag is registered more than once, the oldest
 * remaining entry answers.
 */
#include "tbgenlib/EnumItems.h"

#include <algorithm>
#include <mutex>

#include "tbgeneric/StrUtil.h"

namespace {

struct Registration {
    int token;
    WORD tag;
    std::vector<std::string> texts;
};

struct Registry {
    std::mutex mutex;
    std::vector<Registration> entries;
    int nextToken = 1;

    // The first registration of the tag still there.
    const Registration* Find(WORD tag) const {
        // Entries stay in registration order, so the first match is the oldest one. The pointer
        // returned is valid only while the caller holds the mutex.
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [tag](const Registration& r) { return r.tag == tag; });
        return it == entries.end() ? nullptr : &*it;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

int EnumItems::Register(WORD tag, std::vector<std::string> texts) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const int token = registry.nextToken++;
    registry.entries.push_back({token, tag, std::move(texts)});
    return token;
}

void EnumItems::Unregister(int token) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.entries, [token](const Registration& r) { return r.token == token; });
}

bool EnumItems::IsRegistered(WORD tag) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.Find(tag) != nullptr;
}

std::vector<DataEnum> EnumItems::Items(WORD tag) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    // Gaps are left out without renumbering: texts {"A", "", "C"} give items 0 and 2.
    std::vector<DataEnum> items;
    if (const Registration* found = registry.Find(tag))
        for (std::size_t i = 0; i < found->texts.size(); ++i)
            if (!found->texts[i].empty()) items.emplace_back(tag, static_cast<WORD>(i));
    return items;
}

// Takes no lock itself, because Items and GetText each lock the mutex, which is not recursive;
// holding it here would deadlock. Only the wanted text is trimmed, not the registered ones.
std::optional<DataEnum> EnumItems::Find(WORD tag, const std::string& text) {
    const std::string wanted = Trim(text);
    if (wanted.empty()) return std::nullopt;
    for (const DataEnum& item : Items(tag))
        if (EqualNoCase(GetText(item), wanted)) return item;
    return std::nullopt;
}

std::string EnumItems::GetText(const DataEnum& value) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    const Registration* found = registry.Find(value.GetTagValue());
    // Item numbers start at 0, so with three texts a value of 3 is already out of range.
    if (!found || value.GetItemValue() >= found->texts.size()) return {};
    return found->texts[value.GetItemValue()];
}
