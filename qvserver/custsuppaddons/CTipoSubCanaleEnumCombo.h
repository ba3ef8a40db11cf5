#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/ParsedControls.h"

namespace hubtables {
class TCustomerInfo;
}

namespace hubpartieshooks {

// The combo of the customer's sales sub-channel (SubCanale): only the sub-channels of the record's
// channel. Without a record it offers nothing.
class TB_EXPORT CTipoSubCanaleEnumCombo : public CEnumCombo {
    DECLARE_DYNCREATE(CTipoSubCanaleEnumCombo)
public:
    CTipoSubCanaleEnumCombo() = default;

    void SetCustomerInfo(hubtables::TCustomerInfo* customerInfo) { m_pCustomerInfo = customerInfo; }
    bool IsValidItemListBox(const DataObj& item) override;

private:
    hubtables::TCustomerInfo* m_pCustomerInfo = nullptr;
};

}  // namespace hubpartieshooks
