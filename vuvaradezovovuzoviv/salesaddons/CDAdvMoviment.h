#pragma once
// The advertising movement of an invoice, accompanying invoice, receipt or credit note: after
// the document's save, in a transaction of its own, the movement of its advertising lines is
// made, rebuilt or deleted; the document's link row records it.
#include <memory>

#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
}  // namespace erp
namespace pacttables {
class HKLAdvertisingItems;
class TAdvDocument;
}  // namespace pacttables
namespace pactparts {
class ADMAdvMovimentObj;
}
namespace pactforms {
class AdvMovementPosting;
}

namespace pactsaleshooks {

class DBTAdvMoviment;
class UpdateMngAdvertising;

class TB_EXPORT CDAdvMoviment : public CClientDoc {
    DECLARE_DYNCREATE(CDAdvMoviment)
public:
    CDAdvMoviment();
    ~CDAdvMoviment() override;

    bool OnAttachData() override;
    void Customize() override;
    // An edited budget credit note takes its control row along (FollowBudgetControl).
    bool OnOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override;
    // The movement is written, changed or deleted with the document, or not at all.
    bool ExtraStepsInSave() const override { return true; }
    void OnOpenAdvMaterialDocument();

    erp::DSaleDoc* GetServerDoc() const { return m_pMasterDoc; }
    pacttables::TAdvDocument* GetBxWTestaRecord() const;
    UpdateMngAdvertising* GetOperation() const { return m_pOperation; }

    // A line of the document makes a movement: an item that consumes credit sold as a gift or
    // a discount in goods, or an item whose category is valid on the document date.
    bool IsAdvertising() const;
    // The document's movement made from the document as stored: made new, made again, or
    // gone when no line makes one any more.
    bool PostAdvMaterial();
    // The same for an edited document; without `create` only a movement it has is made again.
    // A movement kept by hand stays as the person left it, and the save says so, unless the
    // person asked on this edit for it to be made again (`rebuildKept`).
    bool UpdateAdvMaterial(bool create, bool rebuildKept = false);
    // The movement of the document as read that a person keeps by hand; 0 when none is.
    long MovementKeptByHand() const;
    // Every movement of the deleted document goes.
    bool DeleteAdvMaterial();
    // A budget credit note closes the budget year of the customer it credits: its control row
    // names the note. As the note is saved again the row follows it, to the customer it now
    // credits (the first customer's year opens again, the new one's closes as the budget would
    // have closed it making the note for that customer) with the note's number, date and type.
    // False, with the reason in the messages, when the new customer's year is closed by another
    // credit note: a customer's year takes one.
    bool FollowBudgetControl();

    // Refreshed each time the operations are prepared.
    bool m_bAdvertising = false;

private:
    using Step = bool (UpdateMngAdvertising::*)();
    enum class Extra { POSTING, UPDATING, DELETING };
    bool RunExtra(Step step, const char* failure, Extra extra);
    // The link row as the document holds it follows what the movement's posting stored.
    void KeepMaterialId(long materialId);
    // The document's movement made or made again; false when that failed.
    bool Posted(pactforms::AdvMovementPosting& posting);
    // The movement `kept` by hand stays, or is made again when `rebuild`; the save says which.
    bool FollowKept(pactforms::AdvMovementPosting& posting, long kept, bool rebuild);

    erp::DSaleDoc* m_pMasterDoc = nullptr;
    DBTAdvMoviment* m_pDBT = nullptr;
    UpdateMngAdvertising* m_pOperation = nullptr;
    pacttables::HKLAdvertisingItems* m_pHKLItems = nullptr;
};

}  // namespace pactsaleshooks
