#pragma once
// "Parametri Piano Commerciale": per kind of discount line, whether its percentages apply in
// cascade. The purchase hooks read the flags when they attach to a document.
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace tradetables {
class TPianoDefault;
}

namespace tradeforms {

class TB_EXPORT DDezudAreduvurodoDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDezudAreduvurodoDefault)
public:
    DDezudAreduvurodoDefault();
    tradetables::TPianoDefault* GetPianoDefault() const;

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override { return true; }
};

}  // namespace tradeforms
