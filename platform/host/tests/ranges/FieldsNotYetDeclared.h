#pragma once
// The stored fields a document lets a person type a number, a date or a code into that no
// library has declared the range of yet ("TABLE.COLUMN").
#include <set>
#include <string>

namespace declared_ranges {

const std::set<std::string>& FieldsNotYetDeclared();

}  // namespace declared_ranges
