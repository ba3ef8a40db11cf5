/*
 * Declares a one-column record whose table name is static, so that the constructor can pass it to
 * the base class and table registration can read it without creating a record.
 */
#pragma once
// The library's own table.
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace hosttest_a {

class TItemA : public SqlRecord {
    DECLARE_DYNCREATE(TItemA)
public:
    TItemA();
    static const char* GetStaticName() { return "TA_Item"; }
    void BindRecord() override;

    DataStr Code;
};

}  // namespace hosttest_a
