#pragma once
// "Tributi": the tributes excise charges are imputed to.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TTributi.h"

namespace cratesforms {

class TB_EXPORT DTributi : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTributi)
public:
    cratestables::TTributi* GetTributi() const;

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override { return true; }
};

}  // namespace cratesforms
