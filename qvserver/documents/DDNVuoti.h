#pragma once
// The empties-only delivery note ("DeliveryNotes"): the host's delivery note narrowed to its
// header and the empties grid. Other libraries attach to it by the class name "DDNVuoti".
#include <string>

#include "erp/sales/DDN.h"
#include "tbgeneric/Export.h"

namespace hubforms {

class TB_EXPORT DDNVuoti : public erp::DDN {
    DECLARE_DYNCREATE(DDNVuoti)
public:
    std::string GetIDSDocumentName() const override;

protected:
    bool OnInitDocument() override;
};

}  // namespace hubforms
