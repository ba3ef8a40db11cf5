#pragma once
// The delivery turns that vehicles serve and customers' branches are assigned to.
#include "roviradavorov/documents/DBTTurns.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace haulforms {

class TB_EXPORT DTurns : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTurns)
public:
    DBTTurns* GetDBTTurns() const { return dynamic_cast<DBTTurns*>(GetMaster()); }
    haultables::TTurns* GetTurns() const;

protected:
    bool OnAttachData() override;
};

}  // namespace haulforms
