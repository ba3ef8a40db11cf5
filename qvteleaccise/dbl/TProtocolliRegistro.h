#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// A register's protocol number and last register line of one fiscal year ("QV_RegisterProtocol").
class TB_EXPORT TProtocolliRegistro : public SqlRecord {
    DECLARE_DYNCREATE(TProtocolliRegistro)
public:
    explicit TProtocolliRegistro(bool init = true);
    TB_RECORD_COPY(TProtocolliRegistro)
    static const char* GetStaticName() { return "QV_RegisterProtocol"; }
    void BindRecord() override;

    DataStr RegisterType;
    DataInt FiscalYear;
    DataStr ProtocolNo;
    DataLng RegisterLine;
};

}  // namespace excisetables
