#pragma once
// The excise data of an inventory entry: its official record document, proposed from the
// excise data of its reason, and on its lines the tax-stamp series, the first and last stamp
// and the register line. The extensions appear only on the host's own entry view and lines
// grid, when the entry records carry their extra columns.
#include <string>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"
#include "vodezazeduvaz/dbl/SentRegisterLines.h"

namespace cratestables {
class HKLDocumentiVerbali;
}
namespace erp {
class DInventoryEntries;
class TInventoryEntriesDetail;
}  // namespace erp
namespace excisetables {
class TTAInvEntriesDetailAddOn;
}

namespace excisestockhooks {

class TB_EXPORT CDInventoryEntries : public CClientDoc {
    DECLARE_DYNCREATE(CDInventoryEntries)
public:
    CDInventoryEntries();

    cratestables::HKLDocumentiVerbali* GetDocVerbale() const { return m_pDocVerbale; }

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    // A line whose range of stamps runs past the last stamp number, or does not match its
    // quantity, stops the save; so does a change to a line the customs run numbered and sent
    // (or to the date or reason it was sent with), and a number the register did not give.
    bool OnBeforeOkTransaction() override;
    // An entry with a line the customs run numbered and sent stays.
    bool OnOkDelete() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    using CClientDoc::OnBuildDataControlLinks;

    void OnReasonChanged();
    void OnFromStripChanged();
    void OnQuantityChanged();
    void OnDocNoKillFocus();
    void OnTipoDocumentoKillFocus();

private:
    static std::string StampRangeError(int row, const erp::TInventoryEntriesDetail& line,
                                       const excisetables::TTAInvEntriesDetailAddOn& stamps);
    static bool IsStamped(const excisetables::TTAInvEntriesDetailAddOn& stamps);
    // The lines as the stamp register meets them.
    cratestables::SentRegisterLines::Rows SentLines() const;
    bool RefusedFor(const std::string& reason);

    DataStr m_Label;
    cratestables::HKLDocumentiVerbali* m_pDocVerbale = nullptr;
    erp::DInventoryEntries* m_pMasterDoc = nullptr;
};

}  // namespace excisestockhooks
