#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// The empties postings a committed save of a purchase document or of a return to supplier
// still owes, written in the save's (or the deletion's) own transaction and dropped by the
// postings that follow: a program killed in between leaves the row for the next run. The keys
// are those of the document's empties grid; the entry ids are those a deletion still has to
// delete once the document and its grid are gone.
class TB_EXPORT TVuotiAcqDaRegistrare : public SqlRecord {
    DECLARE_DYNCREATE(TVuotiAcqDaRegistrare)
public:
    explicit TVuotiAcqDaRegistrare(bool init = true);
    TB_RECORD_COPY(TVuotiAcqDaRegistrare)

    static const char* GetStaticName() { return "QV_PurchaseEmptyDue"; }
    void BindRecord() override;

    DataLng Document_Id;
    DataEnum DocType;
    DataLng Delivery_Id;
    DataLng Return_Id;
    DataLng OneWay_Id;
};

}  // namespace cratestables
