#pragma once
// A host record that the test libraries extend with columns of their own.
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

class THostDoc : public SqlRecord {
    DECLARE_DYNCREATE(THostDoc)
public:
    THostDoc();
    static const char* GetStaticName() { return "TH_Doc"; }
    void BindRecord() override;

    DataStr Code;
};
