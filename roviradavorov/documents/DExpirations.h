#pragma once
// The expiry types that vehicles' expiry rows refer to, with their days of notice.
#include "roviradavorov/documents/DBTExpirations.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace haulforms {

class TB_EXPORT DExpirations : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DExpirations)
public:
    DBTExpirations* GetDBTExpirations() const { return dynamic_cast<DBTExpirations*>(GetMaster()); }
    haultables::TExpirations* GetExpirations() const;

protected:
    bool OnAttachData() override;
};

}  // namespace haulforms
