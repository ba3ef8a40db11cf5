#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace lendtables {

// The technician a salesperson is (erp::TSalesPeople), kept as typed.
class TB_EXPORT TSalesPeopleAddon : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSalesPeopleAddon)
public:
    TSalesPeopleAddon() = default;

    int BindAddOnFields(int index) override;

    DataStr QV_Technician;
};

}  // namespace lendtables
