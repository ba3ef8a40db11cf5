/*
 * Declares the record that carries the module's defaults between its table row and four public
 * members; a member added here reaches the database only if BindRecord binds it to a column as
 * well.
 */
#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace pacttables {

// The agreements module's parameters: one row, whose Document_Id is 1.
class TB_EXPORT TVuvaradEzovovuzovivDefault : public SqlRecord {
    DECLARE_DYNCREATE(TVuvaradEzovovuzovivDefault)
public:
    explicit TVuvaradEzovovuzovivDefault(bool init = true);
    TB_RECORD_COPY(TVuvaradEzovovuzovivDefault)
    static const char* GetStaticName() { return "QV_AgreementsDefault"; }
    void BindRecord() override;

    DataInt Document_Id;
    DataStr ItemBudget;
    DataStr TemplateBudget;
    DataStr PymtTermBudget;
};

}  // namespace pacttables
