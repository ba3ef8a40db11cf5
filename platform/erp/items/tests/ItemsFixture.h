#pragma once
// A company with the host's core and items libraries loaded, the units its items are counted
// in, and a helper that stores a record as it is.
#include <gtest/gtest.h>

#include "erp/items/TUnitsOfMeasure.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

class ItemsFixture : public ::testing::Test {
protected:
    // An item's save is refused at its commit while a unit it names is not stored.
    ItemsFixture() {
        for (const char* code : {"BT", "CT", "NR", "PZ", "PAL"}) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = code;
            Insert(unit);
        }
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    ModulesCompany company{"ErpItems"};
};
