#pragma once
// The table of named format styles. The standard table holds the styles as the application
// and its libraries define them (and owns them); the login context's table, which
// AfxGetFormatStyleTable answers, holds the styles in effect for the company and user
// logged in: copies of the standard ones that the host hands it, which the company or user
// may change without touching the definitions.
//
// A control or grid column keeps the index that GetFormatIdx gave, not the formatter: an
// index keeps its style for the table's life, and a style registered again under its name
// takes the same index. A formatter whose library has been unloaded drops out of the
// table (its index then finds nothing) and is never called or deleted.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tbgenlib/Formatter.h"

class FormatStyleTable {
public:
    FormatStyleTable();
    ~FormatStyleTable();
    FormatStyleTable(const FormatStyleTable&) = delete;
    FormatStyleTable& operator=(const FormatStyleTable&) = delete;

    // Takes ownership and answers the style's index; -1 for null.
    int AddFormatter(Formatter* formatter);
    // -1 for a name the table does not hold (names compare without regard to case).
    int GetFormatIdx(const std::string& name) const;
    // Null for an index that holds no style.
    Formatter* GetFormatter(int index) const;
    Formatter* GetFormatter(const std::string& name) const;
    int GetSize() const;
    // Deletes the formatters whose class the loaded library holding `address` defines, while
    // their code is still there: the library is about to be unloaded.
    void DropLibrary(const void* address);

private:
    struct Entry;

    // False, and the entry emptied, when the formatter's library is gone.
    bool IsAlive(Entry& entry) const;
    int Find(const std::string& name) const;

    mutable std::mutex m_Mutex;
    mutable std::vector<Entry> m_Entries;
};

FormatStyleTable* AfxGetStandardFormatStyleTable();
// The login context's table.
FormatStyleTable* AfxGetFormatStyleTable();
// A copy of the formatter joins the login context's table; answers its index there, -1
// when the formatter's class has no dynamic creation.
int AfxAddFormatterToLoginContext(const Formatter* formatter);
