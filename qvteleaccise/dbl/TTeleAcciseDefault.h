/*
 * Declares the parameters record, whose members BindRecord ties one to one to the columns of its
 * table.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// The one row of the excise module's parameters ("QV_TeleAcciseDefault").
class TB_EXPORT TTeleAcciseDefault : public SqlRecord {
    DECLARE_DYNCREATE(TTeleAcciseDefault)
public:
    // Passing false skips Init() but still binds the columns, so the record can be used with its
    // members as their own constructors left them.
    explicit TTeleAcciseDefault(bool init = true);
    TB_RECORD_COPY(TTeleAcciseDefault)
    static const char* GetStaticName() { return "QV_TeleAcciseDefault"; }
    void BindRecord() override;

    DataStr Default_Id;
    DataStr AnhydrousUM;
    DataStr HydrateUM;
    DataStr OfficeCode;
    DataStr CodeUA;
    DataBool MonthlyExport;
    DataStr PathFile;
    DataStr DutyRepository;
    DataStr BranchProgressive;
    DataMon BranchGuarantee;
    DataStr COGuarantor;
    DataStr FiscalCode;
};

}  // namespace excisetables
