#pragma once
// A company with some of the loan tables and their keys.
#include <string>

#include "testing/LibraryTablesFixture.h"

namespace lendtest {

class LendTablesFixture : public LibraryTablesFixture {
protected:
    LendTablesFixture() : LibraryTablesFixture("Library.Calicore.Rizezudu.Dbl") {}

    SqlConnection& db() { return company.GetConnection(); }
    // The one value of a query answering one row and column.
    DbValue Scalar(const std::string& sql) {
        const auto rows = db().Query(sql);
        EXPECT_EQ(rows.size(), 1u) << sql;
        return rows.empty() ? DbValue() : rows[0][0];
    }
};

}  // namespace lendtest
