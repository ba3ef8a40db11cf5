#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Links between documents: the first (origin) document and the second (derived) one, each
// by its type (enumeration 413) and id.
class TCrossReferences : public SqlRecord {
    DECLARE_DYNCREATE(TCrossReferences)
public:
    explicit TCrossReferences(bool init = true);
    TB_RECORD_COPY(TCrossReferences)

    static const char* GetStaticName() { return "ERP_CrossReferences"; }
    void BindRecord() override;

    DataEnum OriginDocType{enums::CrossReferenceNone};
    DataLng OriginDocId;
    DataEnum DerivedDocType{enums::CrossReferenceNone};
    DataLng DerivedDocId;
};

}  // namespace erp
