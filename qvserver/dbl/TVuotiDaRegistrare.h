#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// The empties postings a sales document's committed save still owes, written in the save's own
// transaction: row 0 marks the document, each further row one provisional move of the
// customer's stock that the postings take out again. The rows go when the postings are done, so
// a program killed in between leaves them for the next run to complete. A deletion writes, in its
// own transaction, one row below 0 for each inventory entry of the document still to delete
// (`EntryId`, with the customer it moved in `Customer`).
class TB_EXPORT TVuotiDaRegistrare : public SqlRecord {
    DECLARE_DYNCREATE(TVuotiDaRegistrare)
public:
    explicit TVuotiDaRegistrare(bool init = true);
    TB_RECORD_COPY(TVuotiDaRegistrare)

    static const char* GetStaticName() { return "QV_SaleEmptyDue"; }
    void BindRecord() override;

    DataLng Document_Id;
    DataInt Line;
    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Storage;
    DataStr Customer;
    DataQty DeliveredQty;
    DataQty ReturnedQty;
    DataLng EntryId;
};

}  // namespace hubtables
