#pragma once
// "Tagli Contrassegni": the cuts of the tax stamps, with their price.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"

namespace cratesforms {

class TB_EXPORT DTagliContrassegni : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTagliContrassegni)
public:
    cratestables::TTagliContrassegni* GetTagliContrassegni() const;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
};

}  // namespace cratesforms
