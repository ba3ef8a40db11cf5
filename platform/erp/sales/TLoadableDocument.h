#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// A document a loading form or a batch lists for the user to choose: built in memory only.
class TB_EXPORT TLoadableDocument : public SqlRecord {
    DECLARE_DYNCREATE(TLoadableDocument)
public:
    explicit TLoadableDocument(bool init = true);
    TB_RECORD_COPY(TLoadableDocument)
    void BindRecord() override;

    DataBool l_Selected;
    DataLng l_DocId;
    DataStr l_DocNo;
    DataDate l_DocDate;
    DataStr l_Customer;
};

}  // namespace erp
