#pragma once
// A form document: its master data block with the slaves attached to it, its client
// documents, its form modes (browse, new, edit, find), the save road, deletion, browsing and
// finding, batches, named events, follow-up operations and its windows.
//
// The save road of a new or edited record: the update manager prepares its operations; one
// transaction (a savepoint inside a caller's) holds the before-save checks (the document's,
// then the client documents'), the keys and their checks, OnOkNewRecord or OnOkEdit,
// OnOkTransaction, the writes, OnAfterStoreData and the extra steps of the client documents that
// run them in the save (CClientDoc::ExtraStepsInSave); after it commits, the other client
// documents' extra steps run, each opening its own transaction; then the document reads the record
// again in browse mode. A refusal or an error rolls everything back, and the document keeps the
// user's edits without the keys and numbers the save assigned.
#include <memory>
#include <string>
#include <vector>

#include "tbges/CBaseDocument.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/CUpdateManager.h"

class CAbstractFormView;
class CBaseFrame;
class CClientDoc;
class CDocTemplate;
class DBTMaster;
class DBTObject;
class HotKeyLink;
class SqlException;
class SqlRecord;
class SqlTable;
class CWoormInfo;

class CAbstractFormDoc : public CBaseDocument {
    DECLARE_DYNAMIC(CAbstractFormDoc)
public:
    CAbstractFormDoc();
    ~CAbstractFormDoc() override;

    // True when the document is exactly of the class named (not a class derived from it):
    // a library that extends a document and its variants names each one.
    bool HasClientDocToAttach(const std::string& className, int = 0) const;
    // True when the document belongs to the family of `documentClass`.
    bool HasClientDocToAttach(const CRuntimeClass* documentClass) const;
    CClientDocArray* GetClientDocs() { return &m_ClientDocs; }
    CClientDoc* GetClientDoc(const CRuntimeClass* clientDocClass) const {
        return m_ClientDocs.Find(clientDocClass);
    }

    // Takes the master data block (in OnAttachData).
    void Attach(DBTMaster* master);
    DBTMaster* GetMaster() const { return m_pMaster.get(); }
    DBTObject* GetDBTObject(const CRuntimeClass* dbtClass) const;
    // Takes the lookup.
    HotKeyLink* AttachHotLink(HotKeyLink* hotLink, const std::string& name = "");
    CUpdateManager* GetUpdateManager() { return &m_UpdateManager; }
    const CDocInvocationInfo* GetDocInvocationInfo() const { return m_pInvocation.get(); }
    const CDocTemplate* GetDocTemplate() const { return m_pTemplate; }

    // The command manager's road: attaches the client documents, runs the attach events
    // and, with a window, builds the frame and view. The document then browses no record.
    bool OnOpenDocument(const CDocTemplate* docTemplate, bool withWindow, CAbstractFormDoc* caller);
    // Drops unsaved changes and the windows. A document that tells another it goes (the one
    // that opened it) overrides it and calls this one.
    virtual void OnCloseDocument();

    int GetFormMode() const override { return m_nFormMode; }
    bool CanEditControls() const override;
    // Through the command manager, once the running handler has ended.
    void CloseWindow() override;
    // Whether browse mode shows a record read from the database.
    bool HasRecord() const { return m_bHasRecord; }
    bool NewRecord();
    bool EditRecord();
    bool SaveRecord();
    bool DeleteRecord();
    // How many client documents' extra steps failed (answered false or threw) after the last
    // save or deletion: the record stays as committed, but what those steps do is missing.
    int GetFailedExtraSteps() const { return m_nFailedExtraSteps; }
    // Drops the changes: an edited record is read again, a new one or a search is left.
    void Escape();
    // A document of one record (a module's parameters row): it opens on that record, and
    // takes a new one only while none is stored.
    void SetOnlyOneRecord(bool onlyOne = true) { m_bOnlyOneRecord = onlyOne; }
    bool IsOnlyOneRecord() const { return m_bOnlyOneRecord; }
    // Code that drives the document without a window and opens each record it works on
    // afresh need not have a save read back what it has just stored: without read-back a
    // successful save leaves the document in browse mode with no record.
    void SetReadBackAfterSave(bool readBack = true) { m_bReadBackAfterSave = readBack; }
    // Reads the record whose key the master record holds and shows it in browse mode.
    // False, with the document as it was, when there is none.
    bool BrowseRecord();
    // Find mode: the master record is emptied for the user to type the key...
    bool EnterFindMode();
    // ...and the record of that key is browsed; without one the document stays in find mode.
    bool RunFind();
    // In find mode, every stored record (at most `limit`, 0: all) whose findable columns hold
    // what was typed into them, in the table's order; none when nothing findable was typed.
    std::vector<std::unique_ptr<SqlRecord>> FindMatches(size_t limit = 0);

    // The batch flag: the document is a batch procedure, or is driven by one. A batch's
    // controls take typing while it does not run; its run is BatchStart.
    void SetBatch(bool batch = true) { m_bBatch = batch; }
    bool IsABatchDocument() const { return m_bBatch; }
    // OnBeforeBatchExecute of the client documents (a refusal stops the run), the document's
    // OnBatchExecute, then OnAfterBatchExecute. False when refused or already running.
    bool BatchStart();
    void StopBatch() { m_bBatchStopped = true; }
    bool IsBatchStopped() const { return m_bBatchStopped; }
    bool IsBatchRunning() const { return m_bBatchRunning; }
    // Whether the last BatchStart was refused before it ran (a client document's
    // OnBeforeBatchExecute): the caller of a start pressed from the toolbar learns it here.
    bool WasBatchRefused() const { return m_bBatchRefused; }
    // The client documents narrow a block's query when it is defined, respectively before
    // each read.
    void ModifyDBTDefineQuery(DBTObject* dbt, SqlTable* table);
    void ModifyDBTPrepareQuery(DBTObject* dbt, SqlTable* table);
    // The client documents narrow the browser's, respectively the find's, query.
    void PrepareBrowser(SqlTable* table);
    void PrepareFindQuery(SqlTable* table);
    // The document, then its client documents, complete a report run of the document; false
    // when one stops it.
    bool PrepareReport(CWoormInfo* info);
    // The document's own part of a report run: its parameters.
    virtual bool OnRunReport(CWoormInfo* /*info*/) { return true; }
    // The reports the document prints: its own namespace's unless a client document switched
    // them to another report list (a library's own layouts of the same document).
    void ChangeReports(const std::string& reportsNamespace) {
        m_ReportsNamespace = reportsNamespace;
    }
    std::string GetReportsNamespace() const;

    // Gives a processed record to the client documents.
    void OnDuringBatchExecute(SqlRecord* record);

    // Runs the handlers of `event` of every client document's event managers, in attach
    // order; the number run.
    int FireAction(const std::string& event, SqlRecord* record = nullptr);

    // Windows: none without a window.
    CBaseFrame* GetMasterFrame() const;
    CAbstractFormView* GetFirstView() const;
    // The window in front: the one opened or activated last; none without a window.
    CBaseFrame* GetActiveFrame() const;
    CAbstractFormView* CreateSlaveView(const CRuntimeClass* viewClass,
                                       const std::string& title = "",
                                       const CRuntimeClass* = nullptr, const std::string& = "");
    // The views of every window of the document, the master window's first.
    std::vector<CAbstractFormView*> GetViews() const;
    // Closes the window that holds `view` once the running handler has ended (a posted
    // close); the master window is never closed so.
    void PostCloseView(const CAbstractFormView* view);
    // Whether code marked the document's data as changed since it was last read or saved.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }
    bool TabDialogActivate(UINT tabManagerId, UINT dialogId);
    bool TabDialogEnable(UINT tabManagerId, UINT dialogId, bool enable = true);
    // Kept for the libraries' calls: the model shows its data live.
    void UpdateDataView() {}
    void AddTabDialog(UINT dialogId, const CRuntimeClass* dialogClass,
                      const std::string& tabManager, int position = -1);
    void AddButton(UINT id, const std::string& imageSet, const std::string& text);
    void DeleteButton(UINT id);

    bool OnCmdMsg(UINT id, int code) override;
    bool IsCommandEnabled(UINT id) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    void OnBuildDataControlLinks(CTabDialog* tabDialog) override;
    void OnCustomizeTabManager(CTabManager* manager) override;
    void OnCustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    void OnDblClick(CBodyEdit* bodyEdit, UINT columnId) override;
    // A typed code that its control's lookup must find, then a value each client document
    // takes (CClientDoc::OnValueTyped).
    bool OnValueTyped(CParsedCtrl* control, DataObj* value) override;
    // The lookup of a typed code and the handlers of its change read one snapshot.
    std::unique_ptr<TypingScope> BeginTyping() override;

protected:
    // The document's own hooks.
    virtual bool OnAttachData() { return true; }
    virtual bool OnInitDocument() { return true; }
    virtual bool OnPrepareAuxData() { return true; }
    virtual bool OnBeforeOkTransaction() { return true; }
    virtual bool OnOkTransaction() { return true; }
    // After the blocks are written, in the same transaction: work that must read the rows as
    // this save stores them (goods posted from the stored lines); false refuses the save.
    virtual bool OnAfterStoreData() { return true; }
    virtual bool OnOkDelete() { return true; }
    virtual void OnBatchExecute() {}
    // After the run and its client documents' OnAfterBatchExecute: what the batch finishes
    // once they have acted on its work (a loading form saves the document it opened).
    virtual void OnBatchExecuted() {}

private:
    // The deletion's last checks: false, with the reason as an error, while a declared use
    // still names the master record or a row of its grids; asked before the rows are deleted
    // and, for the uses of the grids' rows in their own tables, once they are (`deleted`).
    bool NothingNamesRecord(bool deleted);

    struct PendingTab {
        UINT dialogId;
        const CRuntimeClass* dialogClass;
        std::string tabManager;
        int position;
    };
    struct PendingButton {
        UINT id;
        std::string image;
        std::string text;
        bool remove;
    };
    class HandlerGuard;

    // Runs `event` of each client document in attach order; stops at the first false.
    bool AllClients(const char* event, bool (CClientDoc::*handler)());
    void EachClient(const char* event, void (CClientDoc::*handler)());
    bool SaveInTransaction(bool newRecord);
    // Inside the transaction, before any hook writes: the rows read are still those stored
    // (otherwise the document fails with the reason).
    bool IsStoredAsRead();
    // A database error of the save or deletion, in the user's words where it has them.
    void FailOnDatabase(const SqlException& e);
    bool FindByFindableColumns();
    // The extra steps of the client documents that run them `inSave` (or after the commit),
    // each failure counted.
    // False when a step that fails fails the save (CClientDoc::ExtraStepFailureFailsSave).
    bool RunExtraSteps(bool (CClientDoc::*step)(), bool inSave);
    bool RunInSavepoint(CClientDoc& client, bool (CClientDoc::*step)());
    void PrepareAuxData();
    void UpdateControlStates();
    void GoInBrowseMode();
    void ShowNoRecord();
    CAbstractFormView* CreateWindow(const CRuntimeClass* frameClass, const CRuntimeClass* viewClass,
                                    const std::string& title);
    void ApplyButtons(CBaseFrame* frame);
    void Fail(const std::string& text);
    // False, with the reason in the messages, when the control's lookup must find the code
    // typed and does not.
    bool IsFoundByLookup(CParsedCtrl* control, DataObj* value);
    std::string NotFoundByLookup(const HotKeyLink& hotLink, const DataObj& value);

    std::unique_ptr<DBTMaster> m_pMaster;
    std::vector<std::unique_ptr<HotKeyLink>> m_HotLinks;
    CClientDocArray m_ClientDocs;
    CUpdateManager m_UpdateManager;
    std::vector<std::unique_ptr<CBaseFrame>> m_Frames;
    std::vector<const CAbstractFormView*> m_ClosingViews;
    bool m_bModified = false;
    void CloseViews();
    std::vector<PendingTab> m_PendingTabs;
    std::vector<PendingButton> m_PendingButtons;
    std::unique_ptr<CDocInvocationInfo> m_pInvocation;
    const CDocTemplate* m_pTemplate = nullptr;
    int m_nFormMode = BROWSE;
    bool m_bHasRecord = false;
    bool m_bOnlyOneRecord = false;
    bool m_bReadBackAfterSave = true;
    bool m_bBatch = false;
    bool m_bBatchRunning = false;
    bool m_bBatchStopped = false;
    int m_nFailedExtraSteps = 0;
    std::string m_ReportsNamespace;
    bool m_bBatchRefused = false;
};
