#include "tboledb/RowsDigest.h"

#include <sqlite3.h>

#include <cstdint>

namespace {

struct Fold {
    std::uint64_t sum = 0;
    std::uint64_t rows = 0;
};

// FNV-1a over each value's kind and bytes: a text "1" and a number 1 differ.
void MixBytes(std::uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
}

void MixValue(std::uint64_t& hash, sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    const unsigned char kind = static_cast<unsigned char>(type);
    MixBytes(hash, &kind, 1);
    switch (type) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_value_int64(value);
            MixBytes(hash, &number, sizeof number);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_value_double(value);
            MixBytes(hash, &number, sizeof number);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* data = type == SQLITE_TEXT
                                   ? static_cast<const void*>(sqlite3_value_text(value))
                                   : sqlite3_value_blob(value);
            const int size = sqlite3_value_bytes(value);
            MixBytes(hash, &size, sizeof size);
            MixBytes(hash, data, static_cast<size_t>(size));
            break;
        }
        default:
            break;
    }
}

// The row's hash spread over every bit before it is added: a sum of raw FNV hashes would let
// two rows' changes cancel out more easily.
std::uint64_t Spread(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

void Step(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* fold = static_cast<Fold*>(sqlite3_aggregate_context(context, sizeof(Fold)));
    if (!fold) {
        sqlite3_result_error_nomem(context);
        return;
    }
    std::uint64_t hash = 14695981039346656037ULL;
    for (int i = 0; i < count; ++i) MixValue(hash, values[i]);
    fold->sum += Spread(hash);
    ++fold->rows;
}

// No rows: NULL, as a group that holds none.
void Final(sqlite3_context* context) {
    const auto* fold = static_cast<Fold*>(sqlite3_aggregate_context(context, 0));
    if (!fold || fold->rows == 0) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(fold->sum ^ Spread(fold->rows)));
}

}  // namespace

int RowsDigest::Register(sqlite3* db) {
    return sqlite3_create_function_v2(db, kName, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      nullptr, Step, Final, nullptr);
}
