#pragma once
// The storage's tab "Gestione Automezzo": the vehicle whose storage it is (the vehicles
// document writes it).
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DStorages;
}

namespace haulstoragehooks {

class TB_EXPORT CDStorages : public CClientDoc {
    DECLARE_DYNCREATE(CDStorages)
public:
    bool OnAttachData() override;
    void Customize() override;
    erp::DStorages* GetStoragesDocument() const { return m_pDocument; }

private:
    erp::DStorages* m_pDocument = nullptr;
};

}  // namespace haulstoragehooks
