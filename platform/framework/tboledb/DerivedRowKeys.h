#pragma once
// The identities of a derived table's rows that people acted on, looked up by their leading
// values: a row the program names anew (its source's line given again) takes back the acts of
// a name no line gives now.
#include <string>
#include <vector>

#include "tboledb/DerivedRow.h"

class SqlConnection;

// The identities of `row`'s table with acts recorded that `leading` identity values start.
std::vector<std::string> KeysStartingWith(SqlConnection& company, const DerivedRow& derived,
                                          const std::vector<std::string>& leading);
