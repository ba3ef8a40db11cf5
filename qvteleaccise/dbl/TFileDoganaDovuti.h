#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// A customs data file whose register numbers are committed while the file still waits aside
// to be put in place ("QV_CustomsFileDue"): written in the export's own transaction, so the
// numbers and the duty to put the file in place are stored together; removed once the file is
// in its folder. What a killed export leaves is finished when the module next starts.
class TB_EXPORT TFileDoganaDovuti : public SqlRecord {
    DECLARE_DYNCREATE(TFileDoganaDovuti)
public:
    explicit TFileDoganaDovuti(bool init = true);
    TB_RECORD_COPY(TFileDoganaDovuti)
    static const char* GetStaticName() { return "QV_CustomsFileDue"; }
    void BindRecord() override;

    DataStr AsidePath;  // the file as written, beside its place
    DataStr FilePath;   // its place in the export folder
};

}  // namespace excisetables
