#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "tbgeneric/Export.h"

namespace hubforms {

// Header of the container bill: the pack's container code, its description and the totals
// of the lines. The code is fixed once the bill is stored.
class TB_EXPORT DBTDistinteVuoti : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTDistinteVuoti)
public:
    explicit DBTDistinteVuoti(CAbstractFormDoc* document);
    hubtables::TDistinteVuoti* GetDistinteVuoti() const;

    void OnDefineQuery() override;
    void OnEnableControlsForFind() override {}

protected:
    DataStr& GetCode() const override { return GetDistinteVuoti()->EmptyBOM; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace hubforms
