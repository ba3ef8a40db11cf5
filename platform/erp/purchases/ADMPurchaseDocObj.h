#pragma once
#include <string>

#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace erp {

class TPurchaseDoc;
class TPurchaseDocDetail;

// The automation interface of the purchase documents (bills of lading, invoices, credit
// notes). Editing finds the document whose id the header record holds, of the document's own
// type.
class ADMPurchaseDocObj : public ADMObj {
public:
    static constexpr const char* admADMPurchaseDocObj = "ADMPurchaseDocObj";

    bool IsADMClass(const std::string& admClass) const override;

    virtual TPurchaseDoc* GetHeader() const = 0;
    // A new line at the end of the document, numbered after the highest.
    virtual TPurchaseDocDetail* AddaLine() = 0;
    virtual DBTSlaveBuffered* GetDBTDetail() const = 0;
};

}  // namespace erp
