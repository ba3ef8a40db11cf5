/*
 * Declares the tab manager that CDistinteVuotiView places below its header fields.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace hubforms {

class TB_EXPORT CDistinteVuotiTabber : public CTabManager {
    DECLARE_DYNCREATE(CDistinteVuotiTabber)
public:
    void Customize() override;
};

}  // namespace hubforms
