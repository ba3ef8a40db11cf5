#pragma once
// The excise module's parameters: the one row "CHIAVE" of "QV_TeleAcciseDefault", with the
// units of anhydrous and hydrated litres and the export folder chosen with "&Sfoglia".
#include "qvteleaccise/documents/DBTTeleAcciseDefault.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLUnitsOfMeasure;
}  // namespace erp

namespace exciseforms {

class TB_EXPORT DTeleAcciseDefault : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DTeleAcciseDefault)
public:
    static constexpr const char* kDefaultId = "CHIAVE";

    DTeleAcciseDefault();
    excisetables::TTeleAcciseDefault* GetTeleAcciseDefault() const;
    erp::HKLUnitsOfMeasure* GetAnhydrousUMLookup() const { return m_pAnhydrousUM; }
    erp::HKLUnitsOfMeasure* GetHydrateUMLookup() const { return m_pHydrateUM; }
    // True while the row is being created or edited; "&Sfoglia" works only then.
    DataBool& GetNewOrEdit() { return m_NewOrEdit; }
    bool IsModified() const { return m_bModified; }

    // "&Sfoglia": the export folder from the folder chooser.
    void OnClickFind();
    void OnFormModeChanged();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;

private:
    DataBool m_NewOrEdit;
    bool m_bModified = false;
    erp::HKLUnitsOfMeasure* m_pAnhydrousUM = nullptr;
    erp::HKLUnitsOfMeasure* m_pHydrateUM = nullptr;
};

}  // namespace exciseforms
