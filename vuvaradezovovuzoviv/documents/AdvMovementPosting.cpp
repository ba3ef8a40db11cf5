/*
 * Keeps the advertising movement of one sales document in step with it. The constructor reads the
 * document once, and the header, summary and listed lines stay in members that IsAdvertising, Post
 * and MarkLink work from. Post makes or refills the movement, Remove deletes every movement of the
 * document and Keep spares one; each of them ends by updating the link row through MarkLink when
 * the steps before it succeeded. The methods that take a caller use no members and need only that
 * caller and, apart from Company, a document id.
 */
#include "vuvaradezovovuzoviv/documents/AdvMovementPosting.h"

#include <cstdint>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/TableReader.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TUAdvDocument.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementRun.h"

namespace pactforms {

using pacttables::TAdvMaterialDetail;
using pacttables::TAdvMaterialHead;

AdvMovementPosting::AdvMovementPosting(CAbstractFormDoc* caller, const DataLng& saleDocId)
    : m_pCaller(caller), m_SaleDocId(saleDocId) {
    if (!m_SaleDocId.IsEmpty()) Read();
}

void AdvMovementPosting::Read() {
    {
        SqlTable headers(&m_Header, m_pCaller->GetReadOnlySqlSession());
        headers.Open();
        headers.SelectAll();
        headers.AddFilterKey(m_Header.SaleDocId, "P1", m_SaleDocId);
        headers.Query();
        m_bStored = !headers.IsEOF();
    }
    // Without a header row nothing more is read and no line is collected.
    if (!m_bStored) return;
    {
        SqlTable summaries(&m_Summary, m_pCaller->GetReadOnlySqlSession());
        summaries.Open();
        summaries.SelectAll();
        summaries.AddFilterKey(m_Summary.SaleDocId, "P13", m_SaleDocId);
        summaries.Query();
    }
    erp::TSaleDocDetail line;
    SqlTable lines(&line, m_pCaller->GetReadOnlySqlSession());
    lines.Open();
    lines.SelectAll();
    lines.AddFilterKey(line.SaleDocId, "P9", m_SaleDocId);
    lines.AddSortColumn(line.Line);
    lines.Query();
    pacttables::HKLAdvertisingItems items;
    for (; !lines.IsEOF(); lines.MoveNext()) {
        // A sales line is kept only if its item is found as advertising material and has a credit
        // flag, so later steps need no such test.
        if (items.FindRecord(&line.Item) != TableReader::FOUND) continue;
        if (!IsListed(*items.GetRecord())) continue;
        m_Lines.push_back({line, *items.GetRecord()});
    }
}

// One qualifying line is enough. Post does not ask this itself, so the choice to post or remove
// lies with the caller.
bool AdvMovementPosting::IsAdvertising() const {
    for (const Line& line : m_Lines)
        if (MakesMovement(line.item, line.line.SaleType, m_Header.DocumentDate)) return true;
    return false;
}

std::vector<long> AdvMovementPosting::Movements() const {
    std::vector<long> ids;
    if (m_SaleDocId.IsEmpty()) return ids;
    TAdvMaterialHead movement;
    SqlTable table(&movement, m_pCaller->GetReadOnlySqlSession());
    table.Open();
    table.Select(movement.Material_Id);
    table.AddFilterKey(movement.Document_Id, "P1", m_SaleDocId);
    // The fixed order decides which movement Post keeps: the first one returned.
    table.AddSortColumn(movement.Material_Id);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext())
        ids.push_back(static_cast<std::int32_t>(movement.Material_Id));
    return ids;
}

// Null when there is no caller or no updatable session; IsKeptByHand and ForgetActs both check for
// it.
SqlConnection* AdvMovementPosting::Company(CAbstractFormDoc* caller) {
    SqlSession* session = caller ? caller->GetUpdatableSqlSession() : nullptr;
    return session ? session->GetSqlConnection() : nullptr;
}

namespace {

// The identity of the document's movement, as its declaration names it (Document_Id).
std::string MovementKey(const DataLng& saleDocId) {
    return DerivedRow::LeadingKey({std::to_string(static_cast<std::int32_t>(saleDocId))});
}

}  // namespace

bool AdvMovementPosting::IsKeptByHand(CAbstractFormDoc* caller, const DataLng& saleDocId) {
    SqlConnection* company = Company(caller);
    if (saleDocId.IsEmpty() || !company) return false;
    return DerivedRow::DeclaredFor(TAdvMaterialHead::GetStaticName())
        .ActsOn(*company, MovementKey(saleDocId))
        .Did(DerivedRow::Act::Kept);
}

void AdvMovementPosting::ForgetActs(CAbstractFormDoc* caller, const DataLng& saleDocId) {
    SqlConnection* company = Company(caller);
    if (saleDocId.IsEmpty() || !company) return;
    DerivedRow::DeclaredFor(TAdvMaterialHead::GetStaticName())
        .Forget(*company, {std::to_string(static_cast<std::int32_t>(saleDocId))});
}

// Answers 0 when the movement is not marked as kept, and also when it is marked but no row is
// left.
long AdvMovementPosting::KeptByHand(CAbstractFormDoc* caller, const DataLng& saleDocId) {
    if (!IsKeptByHand(caller, saleDocId)) return 0;
    TAdvMaterialHead movement;
    SqlTable table(&movement, caller->GetReadOnlySqlSession());
    table.Open();
    table.Select(movement.Material_Id);
    table.AddFilterKey(movement.Document_Id, "P1", saleDocId);
    table.AddSortColumn(movement.Material_Id, true);
    table.Query();
    return table.IsEOF() ? 0 : static_cast<std::int32_t>(movement.Material_Id);
}

// Returns the movement's id, or 0 as soon as a step fails or when the document was not found.
long AdvMovementPosting::Post() {
    if (!m_bStored) return 0;
    // Made from the document, the movement is the program's again.
    ForgetActs(m_pCaller, m_SaleDocId);
    const std::vector<long> movements = Movements();
    // One document keeps one movement: with ids 4, 7 and 9, this deletes 7 and 9 and leaves 4 to
    // be refilled below.
    for (size_t i = 1; i < movements.size(); ++i)
        if (!DeleteMovement(movements[i])) return 0;
    const AdvMovementRun adm(m_pCaller);
    if (!adm.Get()) return 0;
    if (!movements.empty()) {
        adm->GetHeader()->Material_Id = static_cast<std::int32_t>(movements.front());
        if (!adm->ADMEditDocument()) return 0;
        // The old lines go first, because the loop below adds one for each listed line and would
        // otherwise double them.
        if (DBTSlaveBuffered* lines = adm->GetDBTDetail()) lines->RemoveAll();
    } else if (!adm->ADMNewDocument()) {
        return 0;
    }
    FillAdvHead(*adm->GetHeader(), m_Header, m_Summary);
    adm->GetHeader()->IsManual = false;
    for (const Line& line : m_Lines) {
        TAdvMaterialDetail* movement = adm->AddaLine();
        if (!movement) return 0;
        FillAdvLine(*adm.Get(), *movement, line.line, line.item, m_Header);
        movement->ModifyAddOnFieldsValue(line.line);
    }
    if (!adm->ADMSaveDocument()) return 0;
    const long id = static_cast<std::int32_t>(adm->GetHeader()->Material_Id);
    return MarkLink(id) ? id : 0;
}

bool AdvMovementPosting::Remove() {
    for (const long id : Movements())
        if (!DeleteMovement(id)) return false;
    // The link is cleared only after every movement is gone; a failed deletion leaves it as it
    // was.
    return MarkLink(0);
}

bool AdvMovementPosting::Keep(long kept) {
    for (const long id : Movements()) {
        if (id == kept) continue;
        if (!DeleteMovement(id)) return false;
    }
    return MarkLink(kept, true);
}

bool AdvMovementPosting::DeleteMovement(long materialId) {
    const AdvMovementRun adm(m_pCaller);
    if (!adm.Get()) return false;
    adm->GetHeader()->Material_Id = static_cast<std::int32_t>(materialId);
    // The fetch goes by the id just put in the header, and && keeps the deletion from running when
    // it fails.
    return adm->ADMFetchDocument() && adm->ADMDeleteDocument();
}

bool AdvMovementPosting::MarkLink(long materialId, bool byHand) {
    pacttables::TUAdvDocument links(m_pCaller);
    // A document without a link row counts as success, so Post still returns its movement's id.
    if (links.FindRecord(m_SaleDocId, false) != TableReader::FOUND) return true;
    pacttables::TAdvDocument* link = links.GetRecord();
    link->Material_Id = static_cast<std::int32_t>(materialId);
    link->IsExecuted = materialId != 0;
    link->IsManual = byHand;
    // A movement kept by hand leaves the link's date, number and type as they stand.
    if (byHand) return links.UpdateRecord();
    if (materialId == 0) {
        link->MaterialDate.Clear();
    } else {
        link->MaterialDate = m_Header.DocumentDate;
        link->DocNo = m_Header.DocNo;
        link->DocType = m_Header.DocumentType;
    }
    return links.UpdateRecord();
}

}  // namespace pactforms
