#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/ParsedControls.h"

namespace hubtables {
class TCustomerInfo;
}

namespace hubpartieshooks {

// The combo of the customer's sales channel (Canale): only the channels of the record's macro
// channel. Without a record it offers nothing.
class TB_EXPORT CTipoCanaleEnumCombo : public CEnumCombo {
    DECLARE_DYNCREATE(CTipoCanaleEnumCombo)
public:
    CTipoCanaleEnumCombo() = default;

    void SetCustomerInfo(hubtables::TCustomerInfo* customerInfo) { m_pCustomerInfo = customerInfo; }
    bool IsValidItemListBox(const DataObj& item) override;

private:
    hubtables::TCustomerInfo* m_pCustomerInfo = nullptr;
};

}  // namespace hubpartieshooks
