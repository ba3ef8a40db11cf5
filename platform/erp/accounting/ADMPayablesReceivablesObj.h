#pragma once
#include <string>

#include "tbges/ADMObj.h"

namespace erp {

class TPyblsRcvbls;
class TPyblsRcvblsDetails;

// The automation interface of payables and receivables. Fetching and editing find the
// payables whose id the header holds.
class ADMPayablesReceivablesObj : public ADMObj {
public:
    static constexpr const char* admADMPayablesReceivablesObj = "ADMPayablesReceivablesObj";

    bool IsADMClass(const std::string& admClass) const override;

    virtual TPyblsRcvbls* GetHeader() const = 0;
    virtual int GetInstallmentCount() const = 0;
    // Null out of range.
    virtual TPyblsRcvblsDetails* GetInstallment(int row) const = 0;
    // With the header's ToRecalculate, or without instalments: one instalment due at the
    // document date, owing the total; then ToRecalculate is cleared. Otherwise nothing changes.
    // False, with an error, when the instalment cannot be added.
    virtual bool RecalculateInstallments() = 0;
};

}  // namespace erp
