#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace lendpartieshooks {

// The customer's contracts, read-only: no row is added, inserted or deleted.
class CContrattiRizezuduBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CContrattiRizezuduBodyEdit)
public:
    CContrattiRizezuduBodyEdit() : CBodyEdit("ContrattiRizezudu") {}

    void Customize() override;
};

}  // namespace lendpartieshooks
