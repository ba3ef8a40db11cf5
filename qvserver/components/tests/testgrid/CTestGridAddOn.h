#pragma once
// Attaches the test sales grid to the host's sales documents, as the sales hooks attach theirs.
#include "tbges/AddOnInterfaceObj.h"

namespace hubparts::testgrid {

class CTestGridAddOn : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(CTestGridAddOn)
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

}  // namespace hubparts::testgrid
