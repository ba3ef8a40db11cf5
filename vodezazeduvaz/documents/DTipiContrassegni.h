#pragma once
// "Tipi Contrassegni": the types of the tax stamps.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"

namespace cratesforms {

class TB_EXPORT DTipiContrassegni : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTipiContrassegni)
public:
    cratestables::TTipiContrassegni* GetTipiContrassegni() const;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
};

}  // namespace cratesforms
