/*
 * Drives a form document through its life: opening it with its client documents and windows,
 * moving between the browse, new, edit and find modes, saving, deleting and running batches.
 * Commands enter through OnCmdMsg, which routes them to the client documents and to the map filled
 * in the constructor. Hooks run inside a HandlerGuard, so a transaction one of them leaves open
 * does not reach the next. A save or a delete is one transaction that ends in a rollback when a
 * step refuses or throws, with extra steps inside it or after its commit. Each mode change calls
 * UpdateControlStates, because the read-only marks depend on m_nFormMode.
 */
#include "tbges/CAbstractFormDoc.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/ExceptionText.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CSlaveFrame.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDoc.h"
#include "tbges/CDocTemplate.h"
#include "tbges/CEventManager.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CopiedRows.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlave.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/HotKeyLink.h"
#include "tbges/RecordsInUse.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlReadSnapshot.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

IMPLEMENT_DYNAMIC(CAbstractFormDoc, CBaseDocument)

// While a handler runs: the document is the current one, and a transaction of its context
// that the handler leaves open is rolled back with a release assertion.
class CAbstractFormDoc::HandlerGuard {
public:
    // The count of open transactions is taken on entry, so that one the caller had already opened
    // is told apart from those the handler adds: entered with 1 open and left with 2, just the
    // second is left over. The handler's name is kept as a pointer, so it must outlive the guard,
    // as a string literal does.
    HandlerGuard(CAbstractFormDoc* document, const char* handler)
        : m_Scope(document),
          m_Context(*document->GetTBContext()),
          m_nOpen(m_Context.GetOpenCount()),
          m_Handler(handler) {}
    // The destructor's body runs before the members are destroyed, so the document is still the
    // current one during the rollback.
    ~HandlerGuard() { m_Context.RollbackLeftOpen(m_nOpen, m_Handler); }
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

private:
    // Members are initialised in this order, whatever the constructor's list says: m_Context must
    // stay above m_nOpen, which is read from it.
    CHandlerScope m_Scope;
    CTBContext& m_Context;
    int m_nOpen;
    const char* m_Handler;
};

// The lambdas drop the results of the methods they call. Code that must know whether a save or a
// delete went through calls the method itself instead of sending the command.
CAbstractFormDoc::CAbstractFormDoc() : m_ClientDocs(this) {
    BeginMessageMap()
        .Command(ID_EXTDOC_NEW, [this] { NewRecord(); })
        .Command(ID_EXTDOC_EDIT, [this] { EditRecord(); })
        .Command(ID_EXTDOC_SAVE, [this] { SaveRecord(); })
        .Command(ID_EXTDOC_DELETE, [this] { DeleteRecord(); })
        .Command(ID_EXTDOC_ESCAPE, [this] { Escape(); })
        .Command(ID_EXTDOC_FIND, [this] { EnterFindMode(); })
        .Command(ID_EXTDOC_QUERY, [this] { RunFind(); })
        .Command(ID_EXTDOC_BATCH_START, [this] { BatchStart(); })
        .Command(ID_EXTDOC_BATCH_STOP, [this] { StopBatch(); });
}

CAbstractFormDoc::~CAbstractFormDoc() {
    // CopiedRows is told by document what to forget, so this comes while the document still exists
    // and leaves it no entry for one that is gone.
    CopiedRows::Forget(*this);
    // Windows first (they show the data), then the client documents (they hold the data
    // blocks they attached), then the data.
    ClearFocus();
    m_Frames.clear();
    m_ClientDocs.RemoveAll();
    m_pMaster.reset();
    m_HotLinks.clear();
}

// Matches the exact class name alone: a document derived from the named class does not answer to
// it. The overload below, which takes a runtime class, accepts base classes too.
bool CAbstractFormDoc::HasClientDocToAttach(const std::string& className, int) const {
    return className == GetRuntimeClass()->m_lpszClassName;
}

bool CAbstractFormDoc::HasClientDocToAttach(const CRuntimeClass* documentClass) const {
    return documentClass && IsKindOf(documentClass);
}

// The document owns the master from here on, and a master attached earlier is destroyed.
void CAbstractFormDoc::Attach(DBTMaster* master) {
    m_pMaster.reset(master);
}

DBTObject* CAbstractFormDoc::GetDBTObject(const CRuntimeClass* dbtClass) const {
    return m_pMaster && dbtClass ? m_pMaster->GetDBTObject(dbtClass) : nullptr;
}

// Takes ownership of the link and hands the same pointer back for the caller to go on using. A
// null link is returned without being stored.
HotKeyLink* CAbstractFormDoc::AttachHotLink(HotKeyLink* hotLink, const std::string&) {
    if (hotLink) m_HotLinks.emplace_back(hotLink);
    return hotLink;
}

// Stops at the first client document that returns false, so those after it are not asked. The
// guard is made anew in each turn: a transaction left open by one client is rolled back before the
// next one runs. The size is read again each time, so a client added at the end by a handler is
// reached as well.
bool CAbstractFormDoc::AllClients(const char* event, bool (CClientDoc::*handler)()) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, event);
        if (!(m_ClientDocs.GetAt(i)->*handler)()) return false;
    }
    return true;
}

void CAbstractFormDoc::EachClient(const char* event, void (CClientDoc::*handler)()) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, event);
        (m_ClientDocs.GetAt(i)->*handler)();
    }
}

// The client documents work on the same table one after the other, so each finds the query as the
// ones before it left it. None of them can refuse; the same holds for the two hooks on browsing
// and finding below.
void CAbstractFormDoc::ModifyDBTDefineQuery(DBTObject* dbt, SqlTable* table) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnModifyDBTDefineQuery");
        m_ClientDocs.GetAt(i)->OnModifyDBTDefineQuery(dbt, table);
    }
}

void CAbstractFormDoc::ModifyDBTPrepareQuery(DBTObject* dbt, SqlTable* table) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnModifyDBTPrepareQuery");
        m_ClientDocs.GetAt(i)->OnModifyDBTPrepareQuery(dbt, table);
    }
}

void CAbstractFormDoc::PrepareBrowser(SqlTable* table) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnPrepareBrowser");
        m_ClientDocs.GetAt(i)->OnPrepareBrowser(table);
    }
}

void CAbstractFormDoc::PrepareFindQuery(SqlTable* table) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnPrepareFindQuery");
        m_ClientDocs.GetAt(i)->OnPrepareFindQuery(table);
    }
}

// The document is asked first, and its refusal keeps the client documents from being asked. They
// share one info object, so after a false result it may already hold changes from those that
// agreed.
bool CAbstractFormDoc::PrepareReport(CWoormInfo* info) {
    {
        HandlerGuard guard(this, "CAbstractFormDoc::OnRunReport");
        if (!OnRunReport(info)) return false;
    }
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnRunReport");
        if (!m_ClientDocs.GetAt(i)->OnRunReport(info)) return false;
    }
    return true;
}

void CAbstractFormDoc::Fail(const std::string& text) {
    GetMessages()->Add(text, CMessages::MSG_ERROR);
}

// Opening.

bool CAbstractFormDoc::OnOpenDocument(const CDocTemplate* docTemplate, bool withWindow,
                                      CAbstractFormDoc* caller) {
    HandlerGuard guard(this, "CAbstractFormDoc::OnOpenDocument");
    m_pTemplate = docTemplate;
    if (docTemplate) SetNamespace(docTemplate->GetNamespace());
    // Set before the client documents attach, so the hooks that follow can already tell whether
    // there will be a window. CreateSlaveView relies on it too.
    SetInUnattendedMode(!withWindow);
    m_pInvocation = std::make_unique<CDocInvocationInfo>(
        caller, docTemplate ? docTemplate->GetTemplateName() : std::string());

    // Client documents come before any data, since their own OnAttachData must follow the
    // document's: they add to data blocks that the document has attached by then.
    CLoadedAddOns::Get().AttachClientDocs(this);
    {
        HandlerGuard attach(this, "CAbstractFormDoc::OnAttachData");
        if (!OnAttachData()) return false;
    }
    if (!AllClients("CClientDoc::OnAttachData", &CClientDoc::OnAttachData)) return false;
    {
        HandlerGuard init(this, "CAbstractFormDoc::OnInitDocument");
        if (!OnInitDocument()) return false;
    }
    // Follows both rounds of hooks, so the blocks they attached are there, and precedes the
    // window, whose controls would otherwise be built on data not yet initialised.
    if (m_pMaster) m_pMaster->InitData();
    if (withWindow && docTemplate)
        CreateWindow(docTemplate->GetFrameClass(), docTemplate->GetViewClass(), GetTitle());
    UpdateControlStates();
    // The result is not tested: with no row stored yet the document still opens, and m_bHasRecord
    // stays false, which is what lets NewRecord enter the first one.
    if (m_bOnlyOneRecord) BrowseRecord();
    return true;
}

// Takes down the windows and the recorded buttons. The data, client documents and hot links stay
// until the destructor.
void CAbstractFormDoc::OnCloseDocument() {
    ClearFocus();
    m_Frames.clear();
    m_PendingButtons.clear();
}

CAbstractFormView* CAbstractFormDoc::CreateWindow(const CRuntimeClass* frameClass,
                                                  const CRuntimeClass* viewClass,
                                                  const std::string& title) {
    // The first window is the master and decides both the fallback frame class and whether the
    // customizing below runs, so this must be read before the new frame joins m_Frames.
    const bool master = m_Frames.empty();
    CObject* object = frameClass ? frameClass->CreateObject() : nullptr;
    std::unique_ptr<CBaseFrame> frame(dynamic_cast<CBaseFrame*>(object));
    if (!frame) {
        // An object that is not a frame leaves the cast null while still being allocated, so it is
        // freed by hand. With no class, or none created, the pointer is null and the delete does
        // nothing.
        delete object;
        if (master)
            frame = std::make_unique<CMasterFrame>();
        else
            frame = std::make_unique<CSlaveFrame>();
    }
    frame->AttachDocument(this);
    frame->SetTitle(title);
    frame->OnCreateToolBar();
    // On failure the frame has not joined m_Frames yet, so it is destroyed on return and the
    // document's list of windows is unchanged.
    if (!frame->CreateAuxToolBar()) {
        Fail("the window of " + GetTitle() + " cannot be created: its toolbar failed");
        return nullptr;
    }
    CBaseFrame* created = frame.get();
    m_Frames.push_back(std::move(frame));
    // Buttons asked for before the window existed are applied now. The frame has to be in m_Frames
    // already: a client document that calls AddButton or DeleteButton from Customize gets to the
    // toolbar through GetMasterFrame.
    if (master) {
        ApplyButtons(created);
        EachClient("CClientDoc::Customize", &CClientDoc::Customize);
    }
    object = viewClass ? viewClass->CreateObject() : nullptr;
    auto* view = dynamic_cast<CAbstractFormView*>(object);
    if (!view) delete object;
    // A frame needs a view of the right class; without one the call ends here with null and no
    // view is added.
    if (!TB_ASSERT(view, "CAbstractFormDoc::CreateWindow")) return nullptr;
    created->AddView(view);
    created->ActivateFrame();
    HandlerGuard guard(this, "CAbstractFormView::OnInitialUpdate");
    view->OnInitialUpdate();
    return view;
}

CBaseFrame* CAbstractFormDoc::GetMasterFrame() const {
    return m_Frames.empty() ? nullptr : m_Frames.front().get();
}

// The frame with the highest activation number is the active one: with 3, 7 and 5 it is the
// second. With no frames max_element returns the end, which is answered with null.
CBaseFrame* CAbstractFormDoc::GetActiveFrame() const {
    const auto front = std::max_element(
        m_Frames.begin(), m_Frames.end(),
        [](const auto& a, const auto& b) { return a->GetActivation() < b->GetActivation(); });
    return front == m_Frames.end() ? nullptr : front->get();
}

CAbstractFormView* CAbstractFormDoc::GetFirstView() const {
    return m_Frames.empty() ? nullptr : m_Frames.front()->GetFirstView();
}

namespace {
// The window a library registered for `viewClass` on documents of `document`'s kind; a view no
// library registered opens in a plain further window.
const CRuntimeClass* RegisteredSlaveFrame(const CAbstractFormDoc& document,
                                          const CRuntimeClass* viewClass) {
    // With no view class there is nothing to look up, so the application is not even asked for and
    // the plain slave frame is the answer.
    const CBaseApp* app = viewClass ? AfxGetBaseApp() : nullptr;
    if (app)
        for (const auto& docTemplate : app->GetTemplates()) {
            if (docTemplate->GetViewClass() != viewClass) continue;
            const CRuntimeClass* documentClass = docTemplate->GetDocumentClass();
            const CRuntimeClass* frameClass = docTemplate->GetFrameClass();
            // A template that names no document class fits every document. One that names a class
            // also fits documents derived from it.
            if (documentClass && !document.IsKindOf(documentClass)) continue;
            // A template whose frame is not a slave frame is passed over and the search goes on,
            // since a further window must not come up as a master frame.
            if (frameClass && frameClass->IsDerivedFrom(RUNTIME_CLASS(CSlaveFrame)))
                return frameClass;
        }
    return RUNTIME_CLASS(CSlaveFrame);
}
}  // namespace

// Refused without a window to stand beside: CreateWindow makes whatever comes first the master
// window, so a slave view opened too early would take that place.
CAbstractFormView* CAbstractFormDoc::CreateSlaveView(const CRuntimeClass* viewClass,
                                                     const std::string& title, const CRuntimeClass*,
                                                     const std::string&) {
    if (IsInUnattendedMode() || m_Frames.empty()) return nullptr;
    return CreateWindow(RegisteredSlaveFrame(*this, viewClass), viewClass, title);
}

std::vector<CAbstractFormView*> CAbstractFormDoc::GetViews() const {
    std::vector<CAbstractFormView*> views;
    for (const auto& frame : m_Frames)
        for (const auto& view : frame->GetViews()) views.push_back(view.get());
    return views;
}

namespace {
// The command a document posts to itself to close the windows asked to close.
constexpr UINT kCloseViewsCommand = 0xE9F0;
}  // namespace

// The window is not destroyed here but when the posted command arrives. A view may ask for this
// from one of its own handlers, and destroying it there would pull the object away from code still
// running in it.
void CAbstractFormDoc::PostCloseView(const CAbstractFormView* view) {
    if (!view) return;
    m_ClosingViews.push_back(view);
    AfxPostCommand(this, kCloseViewsCommand);
}

void CAbstractFormDoc::CloseViews() {
    // The list is taken out before any window goes, so a request made while one is being destroyed
    // lands in the member list and does not disturb the loop. The clear gives the moved-from
    // vector a known empty state.
    const auto closing = std::move(m_ClosingViews);
    m_ClosingViews.clear();
    for (const CAbstractFormView* view : closing) {
        // Starts at 1 because frame 0 is the master window, which is not closed this way: a
        // request for a view in it finds no match and is dropped.
        for (size_t i = 1; i < m_Frames.size(); ++i) {
            const auto& views = m_Frames[i]->GetViews();
            // The view's address is compared and not followed, so a view asked for twice, or
            // already gone with its window, is merely not found.
            const bool holds = std::any_of(views.begin(), views.end(),
                                           [view](const auto& v) { return v.get() == view; });
            if (!holds) continue;
            // Done before the erase, while the frame still exists, so that the command bus does
            // not keep a destroyed window. The focus is cleared for the same reason, as it may lie
            // on a control in it.
            CCommandBus::Get().Forget(m_Frames[i].get());
            ClearFocus();
            m_Frames.erase(m_Frames.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moved the later frames down by one, so the index no longer fits; the view
            // has been dealt with anyway.
            break;
        }
    }
}

// Takes the first tab manager with this id, going through the windows in the order they were
// opened. A control that has the id but is no tab manager is passed over.
bool CAbstractFormDoc::TabDialogActivate(UINT tabManagerId, UINT dialogId) {
    for (const auto& frame : m_Frames)
        for (const auto& view : frame->GetViews())
            if (auto* manager = dynamic_cast<CTabManager*>(view->FindControl(tabManagerId)))
                return manager->Activate(dialogId);
    return false;
}

// True says that the tab manager was found. Whether it holds the dialog is not reported.
bool CAbstractFormDoc::TabDialogEnable(UINT tabManagerId, UINT dialogId, bool enable) {
    for (const auto& frame : m_Frames)
        for (const auto& view : frame->GetViews())
            if (auto* manager = dynamic_cast<CTabManager*>(view->FindControl(tabManagerId))) {
                manager->EnableDialog(dialogId, enable);
                return true;
            }
    return false;
}

// Just records the dialog. It appears when a matching tab manager calls OnCustomizeTabManager, so
// this has to be called before that tab manager is customized.
void CAbstractFormDoc::AddTabDialog(UINT dialogId, const CRuntimeClass* dialogClass,
                                    const std::string& tabManager, int position) {
    m_PendingTabs.push_back({dialogId, dialogClass, tabManager, position});
}

// Recorded even when the toolbar exists and is changed at once; before the master window is
// created, the record is what ApplyButtons works from.
void CAbstractFormDoc::AddButton(UINT id, const std::string& imageSet, const std::string& text) {
    m_PendingButtons.push_back({id, imageSet, text, false});
    if (CBaseFrame* frame = GetMasterFrame()) frame->GetToolBar()->AddButton(id, imageSet, text);
}

void CAbstractFormDoc::DeleteButton(UINT id) {
    m_PendingButtons.push_back({id, {}, {}, true});
    if (CBaseFrame* frame = GetMasterFrame()) frame->GetToolBar()->RemoveButton(id);
}

// Additions and removals are replayed in the order they were asked for, which decides the outcome:
// adding button 5 and then deleting it leaves none, while the reverse leaves one.
void CAbstractFormDoc::ApplyButtons(CBaseFrame* frame) {
    for (const PendingButton& b : m_PendingButtons) {
        if (b.remove)
            frame->GetToolBar()->RemoveButton(b.id);
        else
            frame->GetToolBar()->AddButton(b.id, b.image, b.text);
    }
}

void CAbstractFormDoc::OnBuildDataControlLinks(CAbstractFormView* view) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnBuildDataControlLinks");
        m_ClientDocs.GetAt(i)->OnBuildDataControlLinks(view);
    }
}

void CAbstractFormDoc::OnBuildDataControlLinks(CTabDialog* tabDialog) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnBuildDataControlLinks");
        m_ClientDocs.GetAt(i)->OnBuildDataControlLinks(tabDialog);
    }
}

// A dialog names its tab manager by class name or by name, in any case; when both match it is
// still added once. The list is not emptied, so a tab manager built again gets its dialogs again.
void CAbstractFormDoc::OnCustomizeTabManager(CTabManager* manager) {
    for (const PendingTab& tab : m_PendingTabs)
        if (EqualNoCase(tab.tabManager, manager->GetRuntimeClass()->m_lpszClassName) ||
            EqualNoCase(tab.tabManager, manager->GetName()))
            manager->AddDialog(tab.dialogClass, tab.dialogId, tab.position);
}

void CAbstractFormDoc::OnCustomizeBodyEdit(CBodyEdit* bodyEdit) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::CustomizeBodyEdit");
        m_ClientDocs.GetAt(i)->CustomizeBodyEdit(bodyEdit);
    }
}

void CAbstractFormDoc::OnDblClick(CBodyEdit* /*bodyEdit*/, UINT columnId) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnDblClick");
        m_ClientDocs.GetAt(i)->OnDblClick(columnId);
    }
}

bool CAbstractFormDoc::OnValueTyped(CParsedCtrl* control, DataObj* value) {
    // The lookup is checked first, so client documents are not handed a value that a lookup
    // requires to exist and does not find. After that the first client to refuse ends the round.
    if (!IsFoundByLookup(control, value)) return false;
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnValueTyped");
        if (!m_ClientDocs.GetAt(i)->OnValueTyped(control, value)) return false;
    }
    return true;
}

// The returned object holds the read snapshot for as long as the caller keeps it, so the reads
// made while a typed value is handled see one state of the company.
std::unique_ptr<CUiDocument::TypingScope> CAbstractFormDoc::BeginTyping() {
    class Reads : public TypingScope {
    public:
        explicit Reads(SqlConnection* connection) : m_Snapshot(connection) {}

    private:
        const SqlReadSnapshot m_Snapshot;
    };
    return std::make_unique<Reads>(GetTBContext()->GetConnection());
}

bool CAbstractFormDoc::IsFoundByLookup(CParsedCtrl* control, DataObj* value) {
    auto* hotLink = dynamic_cast<HotKeyLink*>(control ? control->GetHotLink() : nullptr);
    // Accepted without a read: a control with no hot link, a link that does not demand an existing
    // record, and an empty value, so that a field can always be cleared.
    if (!hotLink || !hotLink->IsMustExistData() || !value || value->IsEmpty()) return true;
    HandlerGuard guard(this, "HotKeyLink::FindRecord");
    try {
        // FOUND is the one result that accepts the value. Any other result, and a read that
        // throws, goes on to the refusal below.
        if (hotLink->FindRecord(value) == TableReader::FOUND) return true;
    } catch (const std::exception& e) {
        Fail(ExceptionText(e));
    }
    Message(NotFoundByLookup(*hotLink, *value), CDiagnostic::TYPE_ERROR);
    return false;
}

// What was not found and where it is entered: the kind of record the lookup's table holds, and
// the document that enters it (or, for a list with none, the table that holds its codes).
std::string CAbstractFormDoc::NotFoundByLookup(const HotKeyLink& hotLink, const DataObj& value) {
    const SqlRecord* record = hotLink.GetAttachedRecord();
    const std::string table = record ? record->GetTableName() : std::string();
    std::string kind;
    // Looks for the declared kind of the lookup's table, ignoring case. A kind "item" and a value
    // shown as A1 begin the text "item A1: not found"; with no company or no declared kind it
    // begins "code A1: not found".
    if (SqlConnection* company = GetTBContext()->GetConnection())
        for (const RecordKind& declared : company->GetCatalog().GetKinds())
            if (EqualNoCase(declared.table, table)) {
                kind = declared.kind;
                break;
            }
    std::string text =
        (kind.empty() ? std::string("code") : kind) + " " + value.FormatData() + ": not found";
    if (!hotLink.GetAddOnFlyNamespace().empty())
        return text + " (enter it first in " + hotLink.GetAddOnFlyNamespace() + ")";
    if (!table.empty()) return text + ": no row of \"" + table + "\" holds it (enter it first)";
    return text;
}

// Commands and events.

bool CAbstractFormDoc::OnCmdMsg(UINT id, int code) {
    // The document's own closing command is dealt with before any routing, so client documents do
    // not see it and no snapshot is taken for it.
    if (id == kCloseViewsCommand) {
        CloseViews();
        return true;
    }
    // Every read of one command of the user on one snapshot of the company: the document and
    // its client documents read table after table, and outside a transaction each read would
    // take and drop SQLite's locks again. A save or any write ends the snapshot first.
    const SqlReadSnapshot reads(GetTBContext()->GetConnection());
    bool handled = false;
    // Each client document is reached in one of the two rounds, before or after the document, by
    // its routing mode.
    const auto route = [&](bool after) {
        for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
            CClientDoc* client = m_ClientDocs.GetAt(i);
            if ((client->GetMsgRoutingMode() == CClientDoc::ROUTE_AFTER_DOCUMENT) != after)
                continue;
            HandlerGuard guard(this, "CClientDoc::OnCmdMsg");
            // The call stands left of the || on purpose: the other way round, a command already
            // handled would no longer reach the remaining clients. The document's own map below is
            // called in the same manner.
            handled = client->OnCmdMsg(id, code) || handled;
        }
    };
    route(false);
    {
        HandlerGuard guard(this, "CAbstractFormDoc::OnCmdMsg");
        handled = DispatchOwnMap(id, code) || handled;
    }
    route(true);
    return handled;
}

// A single client document that says no settles it. The document's own state is asked when none of
// them objects, so a client can disable a command but not enable one the document disables.
bool CAbstractFormDoc::IsCommandEnabled(UINT id) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i)
        if (!m_ClientDocs.GetAt(i)->IsCommandEnabled(id)) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::IsCommandEnabled");
    return OwnCommandState(id);
}

// Adds up what the event managers of all client documents return, so 0 can also mean that there
// are no managers.
int CAbstractFormDoc::FireAction(const std::string& event, SqlRecord* record) {
    int run = 0;
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i)
        for (const auto& manager : m_ClientDocs.GetAt(i)->GetEventManagers()) {
            HandlerGuard guard(this, "CEventManager::Fire");
            run += manager->Fire(event, record);
        }
    return run;
}

// Form modes.

void CAbstractFormDoc::CloseWindow() {
    AfxGetTbCmdManager()->CloseDocument(this);
}

// A batch document does not follow the form modes: its controls can be edited until the batch
// starts and again once it has ended.
bool CAbstractFormDoc::CanEditControls() const {
    if (m_bBatch) return !m_bBatchRunning;
    return CBaseDocument::CanEditControls();
}

void CAbstractFormDoc::PrepareAuxData() {
    {
        HandlerGuard guard(this, "CAbstractFormDoc::OnPrepareAuxData");
        OnPrepareAuxData();
    }
    // The result is ignored: a client that returns false keeps the later ones from preparing their
    // data but does not stop the caller's change of mode.
    AllClients("CClientDoc::OnPrepareAuxData", &CClientDoc::OnPrepareAuxData);
}

void CAbstractFormDoc::UpdateControlStates() {
    if (m_pMaster) {
        // The marks are rebuilt from nothing at each change of mode. Without this first step a
        // field locked in EDIT would still be locked in the NEW that follows.
        m_pMaster->ClearReadOnly();
        m_pMaster->OnDisableControlsAlways();
        for (const auto& slave : m_pMaster->GetSlaves()) slave->OnDisableControlsAlways();
    }
    EachClient("CClientDoc::OnDisableControlsAlways", &CClientDoc::OnDisableControlsAlways);
    void (DBTObject::*dbtHook)() = nullptr;
    void (CClientDoc::*clientHook)() = nullptr;
    switch (m_nFormMode) {
        case NEW:
            dbtHook = &DBTObject::OnDisableControlsForAddNew;
            clientHook = &CClientDoc::OnDisableControlsForAddNew;
            break;
        case EDIT:
            dbtHook = &DBTObject::OnDisableControlsForEdit;
            clientHook = &CClientDoc::OnDisableControlsForEdit;
            break;
        case FIND:
            dbtHook = &DBTObject::OnEnableControlsForFind;
            clientHook = &CClientDoc::OnEnableControlsForFind;
            break;
        default:
            // Browse mode has no hooks of its own and keeps the marks set above. Leaving here also
            // means that both pointers are set for the code after the switch.
            return;
    }
    if (m_pMaster) {
        (m_pMaster.get()->*dbtHook)();
        for (const auto& slave : m_pMaster->GetSlaves()) (slave.get()->*dbtHook)();
    }
    EachClient("CClientDoc::OnDisableControls", clientHook);
}

void CAbstractFormDoc::GoInBrowseMode() {
    EachClient("CClientDoc::OnGoInBrowseMode", &CClientDoc::OnGoInBrowseMode);
}

// The common end of an escape, a delete and a save that does not read back: an empty record in
// browse mode. The flag is cleared first, so the hooks called here already see that there is no
// record.
void CAbstractFormDoc::ShowNoRecord() {
    if (m_pMaster) m_pMaster->InitData();
    m_bHasRecord = false;
    m_nFormMode = BROWSE;
    UpdateControlStates();
    GoInBrowseMode();
}

bool CAbstractFormDoc::NewRecord() {
    // Refused in NEW and EDIT, where starting afresh would throw away what has been typed.
    if (m_nFormMode != BROWSE && m_nFormMode != FIND) return false;
    if (m_bOnlyOneRecord && m_bHasRecord) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::NewRecord");
    if (m_pMaster) m_pMaster->InitData();
    // Copies noted for an earlier record must go, or the save of the new one would be checked
    // against rows it has nothing to do with.
    CopiedRows::Forget(*this);
    m_bHasRecord = false;
    m_nFormMode = NEW;
    // The mode is already NEW here, so the hooks that prepare data for it can tell which mode they
    // serve.
    PrepareAuxData();
    UpdateControlStates();
    return true;
}

// The record is not read again. If another user has changed it since it was browsed, the save
// notices through IsStoredAsRead.
bool CAbstractFormDoc::EditRecord() {
    if (m_nFormMode != BROWSE || !m_bHasRecord) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::EditRecord");
    CopiedRows::Forget(*this);
    m_nFormMode = EDIT;
    UpdateControlStates();
    return true;
}

bool CAbstractFormDoc::BrowseRecord() {
    if (!m_pMaster) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::BrowseRecord");
    // A failed read returns before the mode and the flags are touched. RunFind counts on that: it
    // is still in FIND when it tries its second way.
    if (!m_pMaster->FindData(true)) return false;
    m_bHasRecord = true;
    m_bModified = false;
    m_nFormMode = BROWSE;
    PrepareAuxData();
    UpdateControlStates();
    GoInBrowseMode();
    return true;
}

bool CAbstractFormDoc::EnterFindMode() {
    if (m_nFormMode != BROWSE || !m_pMaster) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::EnterFindMode");
    m_pMaster->InitData();
    m_bHasRecord = false;
    m_nFormMode = FIND;
    UpdateControlStates();
    return true;
}

std::string CAbstractFormDoc::GetReportsNamespace() const {
    return m_ReportsNamespace.empty() ? GetNamespace().ToString() : m_ReportsNamespace;
}

bool CAbstractFormDoc::RunFind() {
    if (m_nFormMode != FIND) return false;
    // What was typed is first tried directly as the record to read. If that finds nothing, a match
    // on the findable columns is copied into the record and read in turn. When both fail the mode
    // stays FIND, so the user can change the values and try again.
    if (BrowseRecord()) return true;
    if (FindByFindableColumns() && BrowseRecord()) return true;
    Message("No record found", CDiagnostic::TYPE_INFO);
    return false;
}

// The first record, in the table's order, whose findable columns hold what the user typed
// into them.
bool CAbstractFormDoc::FindByFindableColumns() {
    SqlRecord* record = m_pMaster ? m_pMaster->GetRecord() : nullptr;
    if (!record) return false;
    const std::vector<std::unique_ptr<SqlRecord>> found = FindMatches(1);
    if (found.empty()) return false;
    // Copies the match over the typed values, its key included, so that the BrowseRecord that
    // follows reads this row with its slaves.
    record->Assign(*found.front());
    return true;
}

// Text as a prefix (or the user's own '%' pattern), any other value as it is. The client
// documents narrow the query as they narrow any find.
std::vector<std::unique_ptr<SqlRecord>> CAbstractFormDoc::FindMatches(size_t limit) {
    std::vector<std::unique_ptr<SqlRecord>> matches;
    SqlRecord* record = m_pMaster ? m_pMaster->GetRecord() : nullptr;
    if (m_nFormMode != FIND || !record) return matches;
    // The query reads its rows into a copy, so the typed values in the document's record remain as
    // they are while the rows go by.
    const std::unique_ptr<SqlRecord> found = record->Clone();
    SqlTable table(found.get(), GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    int typed = 0;
    for (int i = 0; i < record->GetSize(); ++i) {
        const SqlRecord::Column& column = record->GetAt(i);
        // An empty column counts as not typed, so this search cannot ask for rows in which a
        // column is empty.
        if (column.local || !column.obj || !column.obj->IsFindable() || column.obj->IsEmpty())
            continue;
        DataObj& target = *found->GetAt(i).obj;
        // The column's index keeps the parameter names apart: values typed in columns 2 and 5
        // become F2 and F5.
        const std::string param = "F" + std::to_string(i);
        const bool text = column.obj->GetDataType() == DataType::String;
        if (text)
            table.AddFilterLike(target);
        else
            table.AddFilterColumn(target);
        table.AddParam(param, target);
        if (text)
            table.SetParamLike(param, *column.obj);
        else
            table.SetParamValue(param, *column.obj);
        ++typed;
    }
    // With nothing typed there is no match, rather than the whole table. This comes before the
    // client documents are asked, so their filters alone do not make a search.
    if (typed == 0) return matches;
    PrepareFindQuery(&table);
    table.Query();
    // Each row is cloned because MoveNext overwrites the one object the table reads into. The
    // limit is tested before a row is added, so a limit of 1 gives one row at most.
    for (; !table.IsEOF() && (limit == 0 || matches.size() < limit); table.MoveNext())
        matches.push_back(found->Clone());
    return matches;
}

void CAbstractFormDoc::Escape() {
    HandlerGuard guard(this, "CAbstractFormDoc::Escape");
    if (m_nFormMode == EDIT && m_pMaster) {
        // Puts the record back as it was read, key fields included, since BrowseRecord needs them
        // to find the row again. The other data come from that new read.
        m_pMaster->GetRecord()->Assign(*m_pMaster->GetOldRecord());
        m_nFormMode = BROWSE;
        if (BrowseRecord()) return;
    }
    // Reached from the other modes, and from EDIT when the row can no longer be read, for instance
    // because it has been deleted meanwhile.
    ShowNoRecord();
}

namespace {

// Why a row of the master's grids, or the one row of a data block of its own (a container's
// data, kept apart from its item), cannot go, the master going with them: before the rows are
// deleted, the data blocks' rows of every use and the grids' rows of the uses read through
// another table (the master's own rows among them); once they are, the grids' rows of the
// others, so that the document's own rows deleted with it (an e-AD's packages of its body
// lines) name nothing.
std::string GridRowNamed(const CAbstractFormDoc& document, bool deleted) {
    // The empty list of rows that stay: with the master gone, no grid row is kept.
    const std::vector<const SqlRecord*> none;
    for (const auto& slave : document.GetMaster()->GetSlaves()) {
        const auto* rows = dynamic_cast<const DBTSlaveBuffered*>(slave.get());
        if (!rows && slave->GetRecord()) {
            if (deleted) continue;
            const std::string reason = RecordsInUse::Reason(document, *slave->GetRecord());
            if (!reason.empty()) return reason;
        }
        // Goes through the rows as they were read, not as the grid shows them now, because the
        // stored rows are the ones that go. For a block that is no grid, rows is null and the loop
        // does not run.
        for (int i = 0; rows && i < rows->GetOldSize(); ++i) {
            const SqlRecord& row = *rows->GetOldRow(i);
            const std::string reason =
                deleted ? RecordsInUse::GoneRowReason(document, row)
                        : RecordsInUse::LeavingRowReason(document, row, none, true);
            if (!reason.empty()) return reason;
        }
    }
    return "";
}

// A row the save may take from a master's grid (a customer's branch) that stored rows name, with
// why it cannot go.
struct LeavingRow {
    // Borrowed from the document's master, so these entries must not outlive the save they are
    // made for.
    const DBTSlaveBuffered* rows;
    // Index among the rows as read, not among those the grid shows.
    int row;
    // Of every use, as read before the writes.
    std::string reason;
    // Of the uses read through the master's own rows, which the save's writes may take away.
    std::string readThrough;
};

// The rows read that the grids no longer hold under their key and that stored rows name, read
// before the save writes the grids back.
std::vector<LeavingRow> NamedRowsLeaving(const CAbstractFormDoc& document) {
    std::vector<LeavingRow> leaving;
    if (!document.GetMaster()) return leaving;
    for (const auto& slave : document.GetMaster()->GetSlaves()) {
        const auto* rows = dynamic_cast<const DBTSlaveBuffered*>(slave.get());
        if (!rows || rows->GetOldSize() == 0) continue;
        std::vector<const SqlRecord*> kept;
        // The rows the grid holds now count as staying. If A, B and C were read and the grid holds
        // A and C, B is the one leaving, and it is noted here if something names it.
        for (int i = 0; i < rows->GetSize(); ++i) kept.push_back(rows->GetRow(i));
        for (int i = 0; i < rows->GetOldSize(); ++i) {
            std::string reason =
                RecordsInUse::LeavingRowReason(document, *rows->GetOldRow(i), kept);
            if (reason.empty()) continue;
            leaving.push_back(
                {rows, i, std::move(reason),
                 RecordsInUse::LeavingRowReason(document, *rows->GetOldRow(i), kept, true)});
        }
    }
    return leaving;
}

// Why the save cannot take one of `leaving` away: empty when each is stored again, or no row
// names it any more (the save took those away with it).
std::string GoneRowNamed(const CAbstractFormDoc& document, const std::vector<LeavingRow>& leaving) {
    for (const LeavingRow& row : leaving) {
        if (row.row >= row.rows->GetOldSize()) continue;
        const SqlRecord& old = *row.rows->GetOldRow(row.row);
        // A row whose key is still stored has not left, even if another row now carries it.
        if (!RecordsInUse::RowKeyGone(document, old)) continue;
        // A reason read through the master's rows stands as it was found before the write. The
        // other uses are asked again, since the save may have removed them too. The text shown is
        // the earlier one, made while the row was still there.
        if (!row.readThrough.empty() || !RecordsInUse::GoneRowReason(document, old).empty())
            return row.reason;
    }
    return "";
}

}  // namespace

// The save road.

bool CAbstractFormDoc::IsStoredAsRead() {
    if (!m_pMaster || m_pMaster->IsStoredAsRead()) return true;
    Fail(m_pMaster->GetError());
    return false;
}

void CAbstractFormDoc::FailOnDatabase(const SqlException& e) {
    // Two users who each add a row of the same key (the next line of one document) reach the
    // database's unique key only when the second saves: his rows were read before the first's.
    if (e.IsKeyCollision())
        Fail(std::string(DBTObject::kChangedByAnotherUser) + " (" + e.GetReason() + ")");
    else
        Fail(ExceptionText(e));
}

// Runs inside the transaction that SaveRecord opens, so each return of false, at whatever step, is
// undone there. The order matters: hooks before the data are prepared, the preparation, hooks that
// can refuse the finished data, then the write.
bool CAbstractFormDoc::SaveInTransaction(bool newRecord) {
    {
        HandlerGuard guard(this, "CAbstractFormDoc::OnBeforeOkTransaction");
        if (!OnBeforeOkTransaction()) return false;
    }
    if (!AllClients("CClientDoc::OnBeforeOkTransaction", &CClientDoc::OnBeforeOkTransaction))
        return false;
    // Must come before PrepareData, which may change the blocks: SaveRecord goes back to this
    // state if the save fails.
    if (m_pMaster) m_pMaster->KeepState();
    if (m_pMaster && !m_pMaster->PrepareData(newRecord)) {
        // The master's error is reported unless a slave has one of its own; with several, the last
        // slave's is taken.
        const DBTObject* failed = m_pMaster.get();
        for (const auto& slave : m_pMaster->GetSlaves())
            if (!slave->GetError().empty()) failed = slave.get();
        Fail(failed->GetError());
        return false;
    }
    if (!AllClients(newRecord ? "CClientDoc::OnOkNewRecord" : "CClientDoc::OnOkEdit",
                    newRecord ? &CClientDoc::OnOkNewRecord : &CClientDoc::OnOkEdit))
        return false;
    {
        HandlerGuard guard(this, "CAbstractFormDoc::OnOkTransaction");
        if (!OnOkTransaction()) return false;
    }
    if (!AllClients("CClientDoc::OnOkTransaction", &CClientDoc::OnOkTransaction)) return false;
    // Must be read before StoreData, while the old rows and what names them are still stored. A
    // new record has no rows read, so nothing can leave.
    const std::vector<LeavingRow> leaving =
        newRecord ? std::vector<LeavingRow>() : NamedRowsLeaving(*this);
    // No result is tested here. An SqlException from the write ends this method and is turned into
    // a message by SaveRecord.
    if (m_pMaster) m_pMaster->StoreData(newRecord);
    if (!newRecord) {
        const std::string reason = GoneRowNamed(*this, leaving);
        if (!reason.empty()) {
            Fail(reason);
            return false;
        }
    }
    HandlerGuard guard(this, "CAbstractFormDoc::OnAfterStoreData");
    return OnAfterStoreData();
}

// A step that fails takes back only what it wrote itself, whatever transactions it opened.
bool CAbstractFormDoc::RunInSavepoint(CClientDoc& client, bool (CClientDoc::*step)()) {
    CTransactionScope savepoint(*GetTBContext());
    if (!savepoint.IsOpen()) return false;
    // The commit is reached when the step returned true. Otherwise the scope ends uncommitted,
    // which takes the step's writes back and leaves the rest of the save alone.
    return (client.*step)() && savepoint.Commit();
}

// Called twice for each save or delete, within the transaction and after the commit, and each
// client document takes part in the round it has chosen. A failed step does not stop the others.
// If one of three clients fails and does not insist, the count rises by 1 and the result is still
// true.
bool CAbstractFormDoc::RunExtraSteps(bool (CClientDoc::*step)(), bool inSave) {
    bool stands = true;
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        CClientDoc* client = m_ClientDocs.GetAt(i);
        if (client->ExtraStepsInSave() != inSave) continue;
        HandlerGuard guard(this, "CClientDoc::OnExtraTransaction");
        bool done = false;
        // Caught for each client, so that an exception counts as that client's failure and does
        // not end the loop. The savepoint has been unwound by the time the message is added.
        try {
            done = inSave ? RunInSavepoint(*client, step) : (client->*step)();
        } catch (const std::exception& e) {
            // The step's own transaction is rolled back by the guard.
            Fail(ExceptionText(e));
        }
        if (done) continue;
        ++m_nFailedExtraSteps;
        // After the commit there is nothing left to refuse, so a failure there is counted and
        // reported but does not make the result false.
        if (inSave && client->ExtraStepFailureFailsSave()) stands = false;
    }
    return stands;
}

bool CAbstractFormDoc::SaveRecord() {
    if (m_nFormMode != NEW && m_nFormMode != EDIT) return false;
    const bool newRecord = m_nFormMode == NEW;
    HandlerGuard guard(this, "CAbstractFormDoc::SaveRecord");
    m_UpdateManager.Prepare();
    CTBContext& context = *GetTBContext();
    if (!context.StartTransaction()) {
        Fail("Cannot start a transaction: the document was not saved");
        return false;
    }
    bool saved = false;
    const auto step =
        newRecord ? &CClientDoc::OnExtraNewTransaction : &CClientDoc::OnExtraEditTransaction;
    // Reset once, as the count covers both rounds of extra steps.
    m_nFailedExtraSteps = 0;
    try {
        // What a load copied from other documents is checked as the document's own rows are.
        const auto copiedAsStored = [this] {
            const std::string changed = CopiedRows::Changed(*this);
            if (!changed.empty()) Fail(changed);
            return changed.empty();
        };
        // Both checks come before the hooks and the writes, within the transaction, so a document
        // changed by another user is refused before anything is written. A new record has no
        // stored row to compare and skips the first.
        saved = (newRecord || IsStoredAsRead()) && copiedAsStored() && SaveInTransaction(newRecord);
        if (saved) saved = RunExtraSteps(step, true);
    } catch (const SqlException& e) {
        FailOnDatabase(e);
    } catch (const std::exception& e) {
        Fail(ExceptionText(e));
    }
    // The comma runs the rollback and yields false. A commit that fails also gives false, so the
    // code below treats it like any other failed save.
    saved = saved ? context.Commit() : (context.Rollback(), false);
    if (!saved) {
        // The blocks return to their kept state and the mode remains NEW or EDIT, so the user can
        // correct the data and save again.
        if (m_pMaster) m_pMaster->RestoreState();
        return false;
    }
    if (m_pMaster) m_pMaster->DropState();
    CopiedRows::Forget(*this);
    // The record is already stored, so the result is ignored: failures show in the messages and in
    // m_nFailedExtraSteps, and the save still returns true.
    RunExtraSteps(step, false);
    if (!m_bReadBackAfterSave) {
        ShowNoRecord();
        return true;
    }
    m_nFormMode = BROWSE;
    m_bHasRecord = true;
    // Reads the record again after the extra steps, so what they or the database changed in it is
    // shown and is what the next edit compares with.
    if (m_pMaster) m_pMaster->FindData(true);
    PrepareAuxData();
    UpdateControlStates();
    GoInBrowseMode();
    return true;
}

bool CAbstractFormDoc::DeleteRecord() {
    if (m_nFormMode != BROWSE || !m_bHasRecord || !m_pMaster) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::DeleteRecord");
    m_UpdateManager.Prepare();
    CTBContext& context = *GetTBContext();
    if (!context.StartTransaction()) {
        Fail("Cannot start a transaction: the document was not deleted");
        return false;
    }
    bool deleted = false;
    m_nFailedExtraSteps = 0;
    try {
        if (IsStoredAsRead()) {
            HandlerGuard own(this, "CAbstractFormDoc::OnOkDelete");
            // This call is the document's own veto and comes before that of the client documents;
            // if it refuses, they are not asked.
            deleted = OnOkDelete();
        }
        deleted = deleted && AllClients("CClientDoc::OnOkDelete", &CClientDoc::OnOkDelete);
        // Asked once the document and its client documents took away what they delete with
        // the record: what still names it would be left naming a record that is gone.
        deleted = deleted && NothingNamesRecord(false);
        if (deleted) m_pMaster->DeleteData();
        // Asked again because some uses can be judged only with the document's rows gone: a row
        // deleted along with the record no longer counts as naming it. A refusal here takes the
        // deletion back through the rollback.
        deleted = deleted && NothingNamesRecord(true);
        if (deleted) deleted = RunExtraSteps(&CClientDoc::OnExtraDeleteTransaction, true);
    } catch (const SqlException& e) {
        FailOnDatabase(e);
        // Needed because the exception may come after the hooks have set deleted to true; without
        // it a half-done deletion would be committed.
        deleted = false;
    } catch (const std::exception& e) {
        Fail(ExceptionText(e));
        deleted = false;
    }
    deleted = deleted ? context.Commit() : (context.Rollback(), false);
    if (!deleted) return false;
    RunExtraSteps(&CClientDoc::OnExtraDeleteTransaction, false);
    ShowNoRecord();
    return true;
}

bool CAbstractFormDoc::NothingNamesRecord(bool deleted) {
    // Once the rows are deleted, the master's record is not asked about again; the second call
    // concerns the rows of the grids.
    const SqlRecord* record = m_pMaster && !deleted ? m_pMaster->GetRecord() : nullptr;
    std::string reason = record ? RecordsInUse::Reason(*this, *record) : std::string();
    if (reason.empty() && m_pMaster) reason = GridRowNamed(*this, deleted);
    if (reason.empty()) return true;
    Message(reason, CDiagnostic::TYPE_ERROR);
    return false;
}

// Batches.

bool CAbstractFormDoc::BatchStart() {
    // Turns down a second start made while the batch runs, for instance by one of its own
    // handlers. It leaves the flags alone, so m_bBatchRefused is set just when a client document
    // refused.
    if (m_bBatchRunning) return false;
    HandlerGuard guard(this, "CAbstractFormDoc::BatchStart");
    m_bBatchStopped = false;
    m_bBatchRefused = false;
    if (!AllClients("CClientDoc::OnBeforeBatchExecute", &CClientDoc::OnBeforeBatchExecute)) {
        m_bBatchRefused = true;
        return false;
    }
    // The destructor lowers the flag on every way out, an exception from a handler included.
    // Otherwise the controls would stay locked and no further batch could start. It stays up
    // through the two hooks that follow the run.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(m_bBatchRunning);
    {
        HandlerGuard run(this, "CAbstractFormDoc::OnBatchExecute");
        OnBatchExecute();
    }
    EachClient("CClientDoc::OnAfterBatchExecute", &CClientDoc::OnAfterBatchExecute);
    {
        HandlerGuard executed(this, "CAbstractFormDoc::OnBatchExecuted");
        OnBatchExecuted();
    }
    return true;
}

// One record is handed to the client documents in turn, so a later one sees what the earlier ones
// have changed in it.
void CAbstractFormDoc::OnDuringBatchExecute(SqlRecord* record) {
    for (int i = 0; i < m_ClientDocs.GetSize(); ++i) {
        HandlerGuard guard(this, "CClientDoc::OnDuringBatchExecute");
        m_ClientDocs.GetAt(i)->OnDuringBatchExecute(record);
    }
}
