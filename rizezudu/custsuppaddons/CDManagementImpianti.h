#pragma once
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;

namespace lendpartieshooks {

// "Manager Impianti" on a customer: the installed-plants window opened on the plants of the
// customer's first branch.
class TB_EXPORT CDManagementImpianti : public CClientDoc {
    DECLARE_DYNCREATE(CDManagementImpianti)
public:
    CDManagementImpianti();

    void Customize() override;
    // The plants document it opened; null when none came.
    CAbstractFormDoc* OnButtonClicked();
};

}  // namespace lendpartieshooks
