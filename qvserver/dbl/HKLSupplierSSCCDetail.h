/*
 * Binds SSCCLineLookup to a supplier label line and its label, with the supplier as an extra
 * choice for the caller.
 */
#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/SSCCLineLookup.h"
#include "qvserver/dbl/TSupplierSSCC.h"
#include "qvserver/dbl/TSupplierSSCCDetail.h"

namespace hubtables {

// Open lines of supplier pallet labels of one item, with their label.
class TB_EXPORT HKLSupplierSSCCDetail : public SSCCLineLookup {
    DECLARE_DYNCREATE(HKLSupplierSSCCDetail)
public:
    HKLSupplierSSCCDetail();
    ~HKLSupplierSSCCDetail() override;

    // Kept in the base class, as is the query that can use it.
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }

    TSupplierSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;

private:
    // Owned here and freed with the lookup; GetColumns exposes it, so it must never be null.
    std::unique_ptr<TSupplierSSCC> m_pLabel;
};

}  // namespace hubtables
