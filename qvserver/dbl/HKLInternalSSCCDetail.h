#pragma once
#include <memory>
#include <string>

#include "qvserver/dbl/SSCCLineLookup.h"
#include "qvserver/dbl/TInternalSSCC.h"
#include "qvserver/dbl/TInternalSSCCDetail.h"

namespace hubtables {

// Lines of internal pallet labels of one item, with their label.
class TB_EXPORT HKLInternalSSCCDetail : public SSCCLineLookup {
    DECLARE_DYNCREATE(HKLInternalSSCCDetail)
public:
    HKLInternalSSCCDetail();
    ~HKLInternalSSCCDetail() override;

    TInternalSSCCDetail* GetRecord() const;
    std::string FormatComboItem(SqlRecord* record) override;
    DataObj* GetDataObj() const override;

protected:
    Columns GetColumns() const override;

private:
    std::unique_ptr<TInternalSSCC> m_pLabel;
};

}  // namespace hubtables
