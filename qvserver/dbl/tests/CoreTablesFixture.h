#pragma once
// A company with some of the core tables and their keys.
#include "testing/LibraryTablesFixture.h"

namespace coretablestest {

class CoreTablesFixture : public LibraryTablesFixture {
protected:
    CoreTablesFixture() : LibraryTablesFixture("Library.Calicore.QVServer.Dbl") {}
};

}  // namespace coretablestest
