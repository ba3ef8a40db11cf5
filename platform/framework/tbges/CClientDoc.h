#pragma once
// A library's extension of a host document. It lives as long as the host document, which
// owns it once added to its client-document array, and receives the document's events and
// commands in attach order: with routing mode 0 before the document's own handlers, with
// mode 1 after them.
#include <memory>
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tbgenlib/CCmdTarget.h"

class CAbstractFormDoc;
class CAbstractFormView;
class CBodyEdit;
class CEventManager;
class CParsedCtrl;
class DataObj;
class CTabDialog;
class CWoormInfo;
class DBTObject;
class DBTSlave;
class HotKeyLink;
class SqlRecord;
class SqlTable;

class CClientDoc : public CCmdTarget {
    DECLARE_DYNAMIC(CClientDoc)
public:
    enum MsgRoutingMode { ROUTE_BEFORE_DOCUMENT = 0, ROUTE_AFTER_DOCUMENT = 1 };

    CClientDoc();
    ~CClientDoc() override;

    void Init(const std::string& name, const CTBNamespace& library);
    const std::string& GetName() const { return m_Name; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    void SetMsgRoutingMode(int mode) { m_nRoutingMode = mode; }
    int GetMsgRoutingMode() const { return m_nRoutingMode; }

    CAbstractFormDoc* GetServerDoc() const { return m_pServerDocument; }
    CAbstractFormDoc* GetMasterDocument() const { return m_pServerDocument; }
    bool IsInUnattendedMode() const;
    CUiDocument* GetUiDocument() override;

    // Takes the event manager and lets it map its events.
    void Attach(CEventManager* manager);
    const std::vector<std::unique_ptr<CEventManager>>& GetEventManagers() const {
        return m_EventManagers;
    }
    // Takes the lookup; it goes with the client document.
    HotKeyLink* AttachHotLink(HotKeyLink* hotLink, const std::string& name = "");
    // Takes the slave: the document's master owns it once attached; without a master the
    // client document keeps it (unattached) and frees it. False without a master.
    bool AttachDBTSlave(DBTSlave* slave);
    // A tab of `dialogClass` for the document's tab manager of that class name (or name), at
    // `position` (-1: at the end); asked in Customize.
    void AddTabDialog(UINT dialogId, const CRuntimeClass* dialogClass,
                      const std::string& tabManager, int position = -1, int = 0);
    // A toolbar button of the document's frame.
    void AddButton(UINT id, const std::string& imageSet, const std::string& text, int = 0);

    // Events, in the document's order. Those answering bool refuse with false.
    virtual bool OnAttachData() { return true; }
    virtual bool OnPrepareAuxData() { return true; }
    virtual void Customize() {}
    virtual void CustomizeBodyEdit(CBodyEdit* /*bodyEdit*/) {}
    // A cell of one of the document's grids double-clicked, in the column of that control id.
    virtual bool OnDblClick(UINT /*columnId*/) { return false; }
    // A value typed into a control or a grid's cell, already in its data object: false
    // refuses it (the reason among the document's messages) and the value typed before comes
    // back, before any value-changed handler runs.
    virtual bool OnValueTyped(CParsedCtrl* /*control*/, DataObj* /*value*/) { return true; }
    virtual void OnBuildDataControlLinks(CAbstractFormView* /*view*/) {}
    virtual void OnBuildDataControlLinks(CTabDialog* /*tabDialog*/) {}
    virtual void OnDisableControlsAlways() {}
    virtual void OnDisableControlsForEdit() {}
    virtual void OnDisableControlsForAddNew() {}
    virtual void OnEnableControlsForFind() {}
    virtual void OnGoInBrowseMode() {}
    virtual bool OnBeforeOkTransaction() { return true; }
    virtual bool OnOkNewRecord() { return true; }
    virtual bool OnOkEdit() { return true; }
    virtual bool OnOkTransaction() { return true; }
    virtual bool OnOkDelete() { return true; }
    virtual bool OnExtraNewTransaction() { return true; }
    virtual bool OnExtraEditTransaction() { return true; }
    virtual bool OnExtraDeleteTransaction() { return true; }
    // Where the extra steps above run. True: inside the save's (or deletion's) own
    // transaction, after its writes, each step in a savepoint of its own: a program killed or
    // a commit failed leaves neither the record nor the step's work, and a step that fails
    // loses only its own writes while the record is stored (the save's failed extra steps).
    // False: after the commit, where whatever the step writes must be written down as due in
    // the save's transaction and completed by the next run (DueWork).
    virtual bool ExtraStepsInSave() const { return false; }
    // With the steps in the save: true when the record must never stand without what its step
    // writes, so that a step that fails fails the whole save (or deletion) instead.
    virtual bool ExtraStepFailureFailsSave() const { return false; }
    virtual bool OnBeforeBatchExecute() { return true; }
    virtual void OnDuringBatchExecute(SqlRecord* /*record*/) {}
    virtual void OnAfterBatchExecute() {}
    // Narrow the query of one of the document's blocks (`dbt`, on its `table`): its filters
    // and parameters when the block defines its query, their values before each read.
    virtual void OnModifyDBTDefineQuery(DBTObject* /*dbt*/, SqlTable* /*table*/) {}
    virtual void OnModifyDBTPrepareQuery(DBTObject* /*dbt*/, SqlTable* /*table*/) {}
    // Narrow the query of the document's browser, respectively of its find.
    virtual void OnPrepareBrowser(SqlTable* /*table*/) {}
    virtual void OnPrepareFindQuery(SqlTable* /*table*/) {}
    // Completes the description of a report the document runs; false stops the run.
    virtual bool OnRunReport(CWoormInfo* /*info*/) { return true; }

    // Kept public: the libraries' client documents use it.
    CAbstractFormDoc* m_pServerDocument = nullptr;

private:
    std::string m_Name;
    CTBNamespace m_Namespace;
    int m_nRoutingMode = ROUTE_BEFORE_DOCUMENT;
    std::vector<std::unique_ptr<CEventManager>> m_EventManagers;
    std::vector<std::unique_ptr<HotKeyLink>> m_HotLinks;
    std::vector<std::unique_ptr<DBTSlave>> m_Unattached;
};
