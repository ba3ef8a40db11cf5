/*
 * Declares the record that joins a host sales document to an advertising-material movement, with
 * the document's type, date and number kept beside its id.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// The link of a host sales document to its advertising-material movement.
class TB_EXPORT TAdvDocument : public SqlRecord {
    DECLARE_DYNCREATE(TAdvDocument)
public:
    explicit TAdvDocument(bool init = true);
    TB_RECORD_COPY(TAdvDocument)
    static const char* GetStaticName() { return "QV_AdvDocument"; }
    void BindRecord() override;

    DataLng Document_Id;
    // Starts as item 1 of enumeration 52.
    DataEnum DocType{kDocTypeDefault};
    DataDate DocDate;
    DataStr DocNo;
    DataBool IsExecuted;
    // Agrees in name and type with Material_Id of TAdvMaterialHead, so change the two together.
    DataLng Material_Id;
    DataDate MaterialDate;
    DataBool IsManual;
};

}  // namespace pacttables
