#pragma once
// The purchase empties grid on the host's returns to suppliers: the grid rebuilt from the
// return's lines on the returned side, the lines' extra columns, the empties tab and the
// "Riepilogato" check box. A summarised return keeps its grid; a return never posts a delivery
// or a one-way movement, and posts its return only under a return reason.
#include <map>
#include <string>
#include <utility>

#include "tbgeneric/Export.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

class CBodyEdit;

namespace erp {
class DReturnToSupplier;
class TSaleDoc;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDReturnSupp : public CDGrigliaVuotiAcq {
    DECLARE_DYNCREATE(CDReturnSupp)
public:
    static constexpr const char* kSummarisedNotice =
        "Il documento è già inserito in un passaggio successivo del ciclo passivo";
    static constexpr UINT IDC_RIEPILOGATO = 42391;

    CDReturnSupp();

    erp::DReturnToSupplier* GetReturn() const;
    erp::TSaleDoc* GetHeader() const;

    DataStr RitornaSupplier() override;
    DataLng RitornaDocument_Id() override;
    DataEnum RitornaDocType() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;

    // False, the grid untouched, when the return is summarised.
    bool GeneraRigheVuoti();
    void RicalcoloVuoti();
    bool AlmenoUnVuoto() override;
    void CheckTabbedActive();

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    void OnGoInBrowseMode() override;
    void OnDisableControlsAlways() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    using CDGrigliaVuotiAcq::OnBuildDataControlLinks;

protected:
    bool IsReturnDocument() const override { return true; }

private:
    bool IsComparableUnit(const DataStr& item, const DataStr& unit);
    // The container the supplier associates with the item's unit; empty when none.
    DataStr AssociatedEmpty(const DataStr& item, const DataStr& supplier, const DataStr& unit);
    void OnSupplierChanged();

    std::map<std::pair<std::string, std::string>, bool> m_Comparable;
    std::map<std::string, std::string> m_Associated;
};

}  // namespace cratespurchaseshooks
