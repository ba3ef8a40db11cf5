#pragma once
// The host records, their columns and keys: the contract that SQL scripts, views and the
// libraries that extend the host tables rely on.
#include <ostream>
#include <string>
#include <vector>

#include "tbgeneric/RuntimeClass.h"

struct HostRecordCase {
    const CRuntimeClass* recordClass;
    const char* library;
    // Bind order, "Name:Kind" with Kind one of Lng Int Enum Code Str Qty Mon Perc Date; a code is
    // upper-case text; "=n" gives a stored value the column starts with.
    const char* columns;
    const char* key;
};

// Test names carry the class; this keeps the printed parameter as short.
inline void PrintTo(const HostRecordCase& c, std::ostream* os) {
    *os << c.recordClass->m_lpszClassName;
}

const std::vector<HostRecordCase>& HostRecordCases();
// The cases of one area library, by its namespace.
std::vector<HostRecordCase> HostRecordCasesOf(const std::string& library);
std::vector<std::string> SplitWords(const std::string& text);
