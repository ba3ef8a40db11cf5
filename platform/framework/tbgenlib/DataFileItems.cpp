/*
 * Keeps a process-wide list of data file items that libraries add and withdraw by token. Every
 * access goes through one registry and holds its mutex, and lookups take the earliest matching
 * entry. Readers receive copies, so a list already handed out survives the withdrawal of its
 * registration.
 */
#include "tbgenlib/DataFileItems.h"

#include <algorithm>
#include <mutex>

#include "tbgeneric/StrUtil.h"

namespace {

struct DataFileRegistration {
    int token;
    std::string dataFile;
    std::vector<DataFileItems::Item> items;
};

struct DataFileRegistry {
    std::mutex mutex;
    std::vector<DataFileRegistration> entries;
    int nextToken = 1;

    // The first registration of the data file still there; namespaces compare without
    // regard to case.
    const DataFileRegistration* Find(const std::string& dataFile) const {
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&dataFile](const DataFileRegistration& r) {
                                         return EqualNoCase(r.dataFile, dataFile);
                                     });
        return it == entries.end() ? nullptr : &*it;
    }
};

DataFileRegistry& TheDataFiles() {
    // Built on first use, so registrars that are static objects in other source files can register
    // whatever the initialization order.
    static DataFileRegistry registry;
    return registry;
}

}  // namespace

int DataFileItems::Register(std::string dataFile, std::vector<Item> items) {
    DataFileRegistry& registry = TheDataFiles();
    std::lock_guard lock(registry.mutex);
    // Tokens count up and are not reused on withdrawal, so an old token cannot remove a later
    // registration.
    const int token = registry.nextToken++;
    registry.entries.push_back({token, std::move(dataFile), std::move(items)});
    return token;
}

void DataFileItems::Unregister(int token) {
    DataFileRegistry& registry = TheDataFiles();
    std::lock_guard lock(registry.mutex);
    // Erasing keeps the order of the rest, so the next oldest registration of the same namespace
    // takes over.
    std::erase_if(registry.entries,
                  [token](const DataFileRegistration& r) { return r.token == token; });
}

bool DataFileItems::IsRegistered(const std::string& dataFile) {
    DataFileRegistry& registry = TheDataFiles();
    std::lock_guard lock(registry.mutex);
    return registry.Find(dataFile) != nullptr;
}

std::vector<DataFileItems::Item> DataFileItems::Items(const std::string& dataFile) {
    DataFileRegistry& registry = TheDataFiles();
    std::lock_guard lock(registry.mutex);
    const DataFileRegistration* found = registry.Find(dataFile);
    return found ? found->items : std::vector<Item>();
}
