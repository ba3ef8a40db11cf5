#pragma once
// Numbers of the loan contracts: "YY/nnnnn", the year's last two digits and a counter of at
// least five digits that goes on from the highest stored under the same year's prefix.
#include <string>

#include "tbgeneric/Export.h"

class SqlSession;

namespace lendforms {

struct ContractNumbers {
    long id;
    std::string number;
};

class TB_EXPORT ContractNumbering {
public:
    // "24/" for 2024 (2100 gives "00/").
    static std::string Prefix(int year);
    // The number after the highest counter `highest` found under `prefix` (0: none),
    // written with at least `width` digits.
    static std::string Next(const std::string& prefix, long long highest, size_t width = 5);
    // The next id (1 + the highest stored) and the next number of `year`, read now.
    static ContractNumbers Read(SqlSession* session, int year);
};

}  // namespace lendforms
