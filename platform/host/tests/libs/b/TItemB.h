/*
 * Declares a one-column record whose static table name is passed to the base class by the
 * constructor, before any member of the record exists.
 */
#pragma once
// The library's own table.
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace hosttest_b {

class TItemB : public SqlRecord {
    DECLARE_DYNCREATE(TItemB)
public:
    TItemB();
    static const char* GetStaticName() { return "TB_Item"; }
    void BindRecord() override;

    DataStr Code;
};

}  // namespace hosttest_b
