#pragma once
// The stored form of a data object, as the database layer reads and writes it.
#include <string>
#include <variant>

using DbValue = std::variant<long long, double, std::string>;
