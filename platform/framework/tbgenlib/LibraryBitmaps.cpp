/*
 * Lets libraries publish bitmap bytes under their namespace and a numeric id, for lookup across
 * the process. Names are normalized both on registration and on lookup, and a mutex guards the
 * list. Only views of the bytes are kept, so the registered data must outlive its registration and
 * every span handed out.
 */
#include "tbgenlib/LibraryBitmaps.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "tbgeneric/StrUtil.h"

namespace {

struct Bitmap {
    int token;
    std::string library;
    UINT id;
    std::span<const unsigned char> data;
};

struct BitmapRegistry {
    std::mutex mutex;
    std::vector<Bitmap> bitmaps;
    int nextToken = 1;
};

BitmapRegistry& TheBitmapRegistry() {
    static BitmapRegistry registry;
    return registry;
}

// Upper-cases before removing the prefix, so "Library.ERP.Company" and "erp.company" both become
// "ERP.COMPANY".
std::string Key(const std::string& libraryNamespace) {
    std::string key = ToUpper(libraryNamespace);
    constexpr std::string_view prefix = "LIBRARY.";
    if (key.starts_with(prefix)) key.erase(0, prefix.size());
    return key;
}

}  // namespace

int LibraryBitmaps::Register(const std::string& libraryNamespace, UINT id,
                             std::span<const unsigned char> data) {
    BitmapRegistry& registry = TheBitmapRegistry();
    std::lock_guard lock(registry.mutex);
    const int token = registry.nextToken++;
    registry.bitmaps.push_back({token, Key(libraryNamespace), id, data});
    return token;
}

void LibraryBitmaps::Unregister(int token) {
    BitmapRegistry& registry = TheBitmapRegistry();
    std::lock_guard lock(registry.mutex);
    std::erase_if(registry.bitmaps, [token](const Bitmap& b) { return b.token == token; });
}

std::span<const unsigned char> LibraryBitmaps::Find(const std::string& libraryNamespace, UINT id) {
    BitmapRegistry& registry = TheBitmapRegistry();
    std::lock_guard lock(registry.mutex);
    const std::string key = Key(libraryNamespace);
    // Stored names are already normalized, so a plain comparison is enough. The earliest
    // registration wins among duplicates, and an unknown bitmap gives an empty span.
    const auto it = std::find_if(registry.bitmaps.begin(), registry.bitmaps.end(),
                                 [&](const Bitmap& b) { return b.id == id && b.library == key; });
    return it == registry.bitmaps.end() ? std::span<const unsigned char>() : it->data;
}
