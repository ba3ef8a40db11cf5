#include "tboledb/RowsDigest.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

namespace {

// Each value's kind, size and bytes are mixed in eight bytes at a time: one multiply a word,
// where a row of some forty columns is hashed for each of tens of thousands of rows a batch
// reads. Each step is one-to-one in the hash and in the word, so a row that differs from
// another in one word only never hashes alike; a text "1" and a number 1 differ by their kind.
void MixWord(std::uint64_t& hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ULL;
    hash ^= hash >> 29;
}

void MixBytes(std::uint64_t& hash, const unsigned char* bytes, size_t size) {
    for (; size >= sizeof(std::uint64_t);
         bytes += sizeof(std::uint64_t), size -= sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        MixWord(hash, word);
    }
    if (size == 0) return;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    MixWord(hash, word);
}

void MixValue(std::uint64_t& hash, sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    switch (type) {
        case SQLITE_INTEGER:
            MixWord(hash, SQLITE_INTEGER);
            MixWord(hash, static_cast<std::uint64_t>(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT: {
            const double number = sqlite3_value_double(value);
            std::uint64_t bits;
            std::memcpy(&bits, &number, sizeof bits);
            MixWord(hash, SQLITE_FLOAT);
            MixWord(hash, bits);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* data = type == SQLITE_TEXT
                                   ? static_cast<const void*>(sqlite3_value_text(value))
                                   : sqlite3_value_blob(value);
            const int size = sqlite3_value_bytes(value);
            // The size before the bytes: the zeros that fill the last word are no bytes of it.
            MixWord(hash,
                    static_cast<std::uint64_t>(type) << 32 | static_cast<std::uint32_t>(size));
            MixBytes(hash, static_cast<const unsigned char*>(data), static_cast<size_t>(size));
            break;
        }
        default:
            MixWord(hash, static_cast<std::uint64_t>(type));
            break;
    }
}

// The row's hash spread over every bit before it is added: a sum of the raw hashes would let
// two rows' changes cancel out more easily.
std::uint64_t Spread(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

void MixDbValue(std::uint64_t& hash, const DbValue& value) {
    if (const auto* number = std::get_if<long long>(&value)) {
        MixWord(hash, SQLITE_INTEGER);
        MixWord(hash, static_cast<std::uint64_t>(*number));
    } else if (const auto* real = std::get_if<double>(&value)) {
        std::uint64_t bits;
        std::memcpy(&bits, real, sizeof bits);
        MixWord(hash, SQLITE_FLOAT);
        MixWord(hash, bits);
    } else {
        const std::string& text = std::get<std::string>(value);
        MixWord(hash, static_cast<std::uint64_t>(SQLITE_TEXT) << 32 |
                          static_cast<std::uint32_t>(text.size()));
        MixBytes(hash, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
}

void RowHash(sqlite3_context* context, int count, sqlite3_value** values) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (int i = 0; i < count; ++i) MixValue(hash, values[i]);
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(Spread(hash)));
}

}  // namespace

int RowsDigest::Register(sqlite3* db) {
    return sqlite3_create_function_v2(db, kRowName, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      RowHash, nullptr, nullptr, nullptr);
}

void RowsDigest::Add(long long rowHash) {
    m_Sum += static_cast<std::uint64_t>(rowHash);
    ++m_Rows;
}

void RowsDigest::AddRow(const std::vector<DbValue>& values) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const DbValue& value : values) MixDbValue(hash, value);
    Add(static_cast<long long>(Spread(hash)));
}

long long RowsDigest::Value() const {
    return static_cast<long long>(m_Sum ^ Spread(m_Rows));
}
