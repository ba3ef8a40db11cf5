#include "vuvaradezovovuzoviv/salesaddons/CDAdvMoviment.h"

#include <exception>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TRAdvMaterialIdDoc.h"
#include "vuvaradezovovuzoviv/dbl/TUAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControlByID.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementRun.h"
#include "vuvaradezovovuzoviv/salesaddons/DBTAdvMoviment.h"
#include "vuvaradezovovuzoviv/salesaddons/PactSalesHooksIds.h"
#include "vuvaradezovovuzoviv/salesaddons/UpdateMngAdvertising.h"

namespace pactsaleshooks {

using erp::TSaleDoc;
using erp::TSaleDocDetail;
using pactparts::ADMAdvMovimentObj;
using pacttables::TAdvMaterialDetail;
using pacttables::TAdvMaterialHead;

IMPLEMENT_DYNCREATE(CDAdvMoviment, CClientDoc)

namespace {

constexpr const char* kMovementNamespace =
    "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario";
constexpr const char* kNotPosted =
    "Il movimento del materiale pubblicitario non è stato registrato correttamente";
constexpr const char* kNotUpdated =
    "Il movimento del materiale pubblicitario non è stato aggiornato correttamente";
constexpr const char* kNotDeleted =
    "Il movimento del materiale pubblicitario non è stato cancellato correttamente";

bool IsSaleTypeOf(const TSaleDocDetail& line, std::initializer_list<DWORD> types) {
    for (const DWORD type : types)
        if (line.SaleType == DataEnum(type)) return true;
    return false;
}

}  // namespace

CDAdvMoviment::CDAdvMoviment() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap().Command(ID_MATERIALE_PUBBLICITARIO, [this] { OnOpenAdvMaterialDocument(); });
}

CDAdvMoviment::~CDAdvMoviment() = default;

bool CDAdvMoviment::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf(RUNTIME_CLASS(erp::DSaleDoc)),
                  "CDAdvMoviment::OnAttachData");
    m_pMasterDoc = dynamic_cast<erp::DSaleDoc*>(GetMasterDocument());
    if (!m_pMasterDoc) return true;
    m_pHKLItems = new pacttables::HKLAdvertisingItems;
    AttachHotLink(m_pHKLItems);
    m_pHKLCategory = new pacttables::HKLAdvCategory;
    AttachHotLink(m_pHKLCategory);
    m_pDBT = new DBTAdvMoviment(m_pMasterDoc);
    m_pOperation = new UpdateMngAdvertising(this);
    m_pMasterDoc->GetUpdateManager()->AttachObject(m_pOperation, "");
    if (m_pMasterDoc->GetMaster()) m_pMasterDoc->GetMaster()->Attach(m_pDBT);
    return true;
}

void CDAdvMoviment::Customize() {
    if (!m_pMasterDoc || m_pMasterDoc->HasClientDocToAttach("DDN") ||
        m_pMasterDoc->HasClientDocToAttach("DNotCollectedReceipt"))
        return;
    AddButton(ID_MATERIALE_PUBBLICITARIO, "IMGSET_OPEN", _TB("Materiale Pubblicitario"));
}

pacttables::TAdvDocument* CDAdvMoviment::GetBxWTestaRecord() const {
    return m_pDBT ? m_pDBT->GetLink() : nullptr;
}

// Which lines make a movement.

bool CDAdvMoviment::IsAdvertising() const {
    const TSaleDoc* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    const erp::DBTSaleDocDetail* lines = m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    if (!header || !lines) return false;
    bool advertising = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || m_pHKLItems->FindRecord(&line->Item) != TableReader::FOUND) continue;
        const pacttables::TAdvertisingItems item = *m_pHKLItems->GetRecord();
        if (item.IsDiminishCredit &&
            IsSaleTypeOf(*line, {erp::enums::SaleTypeTotalGift, erp::enums::SaleTypeTaxableGift,
                                 erp::enums::SaleTypeDiscountInGoods}))
            advertising = true;
        m_pHKLCategory->SetSelectionCategoryType(item.CatType ==
                                                         DataEnum(pacttables::kCatTypeQuantity)
                                                     ? pacttables::HKLAdvCategory::QUANTITY
                                                     : pacttables::HKLAdvCategory::AMOUNT);
        DataStr category = item.Category;
        m_pHKLCategory->FindRecord(&category);
        const DataDate start = m_pHKLCategory->GetRecord()->ValidityStartingDate;
        DataDate end = m_pHKLCategory->GetRecord()->ValidityEndingDate;
        if (item.IsIncreaseCredit && end.IsEmpty()) end = header->DocumentDate;
        if (!(header->DocumentDate < start) && !(end < header->DocumentDate)) advertising = true;
    }
    return advertising;
}

// The movement.

void CDAdvMoviment::AddAdvMaterialHead(ADMAdvMovimentObj* adm) const {
    pactforms::FillAdvHead(*adm->GetHeader(), *m_pMasterDoc->GetHeader(),
                           *m_pMasterDoc->GetSummary());
}

void CDAdvMoviment::AddAdvMaterialDetail(ADMAdvMovimentObj* adm) const {
    const TSaleDoc& header = *m_pMasterDoc->GetHeader();
    const erp::DBTSaleDocDetail* lines = m_pMasterDoc->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || m_pHKLItems->FindRecord(&line->Item) != TableReader::FOUND) continue;
        const pacttables::TAdvertisingItems item = *m_pHKLItems->GetRecord();
        if (!item.IsIncreaseCredit && !item.IsDiminishCredit) continue;
        TAdvMaterialDetail* movement = adm->AddaLine();
        if (!movement) return;
        pactforms::FillAdvLine(*adm, *movement, *line, item, header);
        movement->ModifyAddOnFieldsValue(*line);
    }
}

void CDAdvMoviment::RemoveAdvMaterialDetail(ADMAdvMovimentObj* adm) const {
    if (DBTSlaveBuffered* lines = adm->GetDBTDetail()) lines->RemoveAll();
}

bool CDAdvMoviment::WriteLink(long materialId, bool executed) {
    const TSaleDoc& header = *m_pMasterDoc->GetHeader();
    pacttables::TUAdvDocument link(m_pMasterDoc);
    if (link.FindRecord(header.SaleDocId, false) == TableReader::FOUND) {
        pacttables::TAdvDocument* row = link.GetRecord();
        row->Material_Id = static_cast<std::int32_t>(materialId);
        row->IsExecuted = executed;
        row->MaterialDate = header.DocumentDate;
        row->DocNo = header.DocNo;
        row->DocType = header.DocumentType;
        if (!link.UpdateRecord()) return false;
    }
    if (pacttables::TAdvDocument* record = GetBxWTestaRecord())
        record->Material_Id = static_cast<std::int32_t>(materialId);
    return true;
}

bool CDAdvMoviment::SaveMovement(ADMAdvMovimentObj* adm) {
    if (!adm->ADMSaveDocument()) return false;
    return WriteLink(static_cast<std::int32_t>(adm->GetHeader()->Material_Id), true);
}

bool CDAdvMoviment::PostAdvMaterial() {
    const pactforms::AdvMovementRun adm(m_pMasterDoc);
    if (!adm.Get()) return false;
    pacttables::TRAdvMaterialIdDoc movements(m_pMasterDoc);
    // A document has one movement: one made meanwhile stays as it is.
    if (movements.FindRecord(m_pMasterDoc->GetHeader()->SaleDocId) == TableReader::FOUND)
        return true;
    if (!adm->ADMNewDocument()) return false;
    AddAdvMaterialHead(adm.Get());
    AddAdvMaterialDetail(adm.Get());
    return SaveMovement(adm.Get());
}

bool CDAdvMoviment::UpdateAdvMaterial() {
    pacttables::TRAdvMaterialIdDoc movements(m_pMasterDoc);
    if (movements.FindRecord(m_pMasterDoc->GetHeader()->SaleDocId) != TableReader::FOUND)
        return PostAdvMaterial();
    const DataLng materialId = movements.GetRecord()->Material_Id;
    const pactforms::AdvMovementRun adm(m_pMasterDoc);
    if (!adm.Get()) return false;
    adm->GetHeader()->Material_Id = materialId;
    if (!adm->ADMEditDocument()) return false;
    // The lines are rebuilt from the document; the header stays as it was made.
    RemoveAdvMaterialDetail(adm.Get());
    AddAdvMaterialDetail(adm.Get());
    return SaveMovement(adm.Get());
}

bool CDAdvMoviment::DeleteAdvMaterial() {
    const TSaleDoc* old = m_pMasterDoc->GetOldHeader();
    const TSaleDoc& header = old && !old->SaleDocId.IsEmpty() ? *old : *m_pMasterDoc->GetHeader();
    pacttables::TRAdvMaterialIdDoc movements(m_pMasterDoc);
    if (movements.FindRecord(header.SaleDocId) != TableReader::FOUND) return true;
    const DataLng materialId = movements.GetRecord()->Material_Id;
    const pactforms::AdvMovementRun adm(m_pMasterDoc);
    if (!adm.Get()) return false;
    adm->GetHeader()->Material_Id = materialId;
    pacttables::TUAdvDocument link(m_pMasterDoc);
    if (link.FindRecord(header.SaleDocId, false) == TableReader::FOUND) {
        link.GetRecord()->Material_Id = 0;
        link.GetRecord()->IsExecuted = false;
        if (!link.UpdateRecord()) return false;
    }
    if (pacttables::TAdvDocument* record = GetBxWTestaRecord()) record->Material_Id = 0;
    // A movement that cannot be read or deleted is a failure, never left behind unsaid.
    return adm->ADMFetchDocument() && adm->ADMDeleteDocument();
}

// The steps after the document's save.

bool CDAdvMoviment::RunExtra(Step step, const char* failure, Extra extra) {
    const bool deleting = extra == Extra::DELETING;
    if (!m_pOperation) return false;
    if (!m_pMasterDoc) return true;
    CTransactionScope transaction(*m_pMasterDoc->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pMasterDoc->Message(
            _TB("Impossibile aprire una nuova transazione.\nDocumento non movimentato"),
            CDiagnostic::TYPE_WARNING);
        return false;
    }
    bool done = true;
    std::string reason;
    try {
        if (deleting && m_pMasterDoc->IsKindOf(RUNTIME_CLASS(erp::DCreditNote))) {
            const TSaleDoc* old = m_pMasterDoc->GetOldHeader();
            const DataLng id = old && !old->SaleDocId.IsEmpty()
                                   ? old->SaleDocId
                                   : m_pMasterDoc->GetHeader()->SaleDocId;
            pacttables::TUBudgetControlByID control(m_pMasterDoc);
            if (control.FindRecord(id) == TableReader::FOUND) done = control.DeleteRecord();
        }
        // An edit or a deletion runs whether ticked or not: a movement never outlives the
        // advertising lines or the document it was made for.
        if (done && (extra != Extra::POSTING ||
                     m_pMasterDoc->GetUpdateManager()->IsChecked(kTagAdvertising)))
            done = (m_pOperation->*step)();
    } catch (const std::exception& error) {
        done = false;
        reason = error.what();
    }
    if (done) return transaction.Commit();
    transaction.Rollback();
    CDiagnostic* messages = m_pMasterDoc->GetMessages();
    messages->Add(std::string(74, '_'), CDiagnostic::TYPE_WARNING);
    messages->Add(m_pMasterDoc->ComposeMessageError(_TB(failure)), CDiagnostic::TYPE_WARNING);
    if (!reason.empty()) messages->Add(reason, CDiagnostic::TYPE_WARNING);
    return false;
}

bool CDAdvMoviment::OnExtraNewTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraRegistra, kNotPosted, Extra::POSTING);
}

bool CDAdvMoviment::OnExtraEditTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraAggiorna, kNotUpdated, Extra::UPDATING);
}

bool CDAdvMoviment::OnExtraDeleteTransaction() {
    return RunExtra(&UpdateMngAdvertising::ExtraCancella, kNotDeleted, Extra::DELETING);
}

// The toolbar button.

void CDAdvMoviment::OnOpenAdvMaterialDocument() {
    if (!m_pDBT) return;
    m_pDBT->Reload(false);
    const DataLng materialId = GetBxWTestaRecord()->Material_Id;
    if (materialId.IsEmpty()) {
        AfxTBMessageBox(_TB("Non c'è un movimento di Materiale pubblicitario associato..."), 0);
        return;
    }
    auto* adm = dynamic_cast<ADMAdvMovimentObj*>(AfxGetTbCmdManager()->RunADMDocument(
        ADMAdvMovimentObj::admADMAdvMovimentObj, "Default", kMovementNamespace));
    if (!adm || !adm->GetDocument()) return;
    adm->GetHeader()->Material_Id = materialId;
    adm->GetDocument()->BrowseRecord();
    adm->GetDocument()->SetOnlyOneRecord(true);
}

}  // namespace pactsaleshooks
