/*
 * Declares the tab manager that the customer returns view creates for its balance page.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace hubbatches {

class TB_EXPORT CResoClientiVuotiTabber : public CTabManager {
    DECLARE_DYNCREATE(CResoClientiVuotiTabber)
public:
    void Customize() override;
};

}  // namespace hubbatches
