#pragma once
// A company with the host's core and items libraries loaded, and a helper that stores a
// record as it is.
#include <gtest/gtest.h>

#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

class ItemsFixture : public ::testing::Test {
protected:
    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    ModulesCompany company{"ErpItems"};
};
