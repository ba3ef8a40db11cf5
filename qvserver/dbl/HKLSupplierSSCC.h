/*
 * Binds SSCCLabelLookup to TSupplierSSCC and adds a way to choose the supplier.
 */
#pragma once
#include <string>

#include "qvserver/dbl/SSCCLabelLookup.h"
#include "qvserver/dbl/TSupplierSSCC.h"

namespace hubtables {

// Supplier pallet labels, oldest first.
class TB_EXPORT HKLSupplierSSCC : public SSCCLabelLookup {
    DECLARE_DYNCREATE(HKLSupplierSSCC)
public:
    HKLSupplierSSCC();

    // The value goes into a member of the base class, the counterpart of the supplier column that
    // GetColumns returns.
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }

    TSupplierSSCC* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;
};

}  // namespace hubtables
