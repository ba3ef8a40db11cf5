#pragma once
#include "erp/core/TAccountingTemplates.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Accounting templates by code or description. The stand-in keeps no tax sign on its
// templates, so every template is offered whatever sign a caller asks for.
class HKLAccountingTemplatesByTaxSign : public HotKeyLink {
    DECLARE_DYNCREATE(HKLAccountingTemplatesByTaxSign)
public:
    HKLAccountingTemplatesByTaxSign();
    TAccountingTemplates* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
