#pragma once
#include "erp/core/TCompany.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads the company's row; FindRecord() without arguments. A company whose data were never
// entered reads empty.
class TRCompany : public TableReader {
    DECLARE_DYNAMIC(TRCompany)
public:
    explicit TRCompany(CBaseDocument* document = nullptr);
    TCompany* GetRecord() const;

protected:
    void OnDefineQuery() override;
};

}  // namespace erp
