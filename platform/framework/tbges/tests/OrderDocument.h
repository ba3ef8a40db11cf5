#pragma once
// A small order document as a library would write one, for the document tests: a header
// (master), a note (one-row slave) and lines (buffered slave), a view with a tab manager and
// a grid, an automation interface, and client documents that record every event they see.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/ADMObj.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDoc.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlRecord.h"

namespace ordertest {

constexpr UINT IDC_NUMBER = 100, IDC_CUSTOMER = 101, IDC_TOTAL = 102, IDC_TABS = 110,
               IDD_LINES = 111, IDD_NOTE = 112, IDD_CLIENT = 113, IDC_LINES = 120,
               IDC_LINE_ITEM = 121, IDC_LINE_QTY = 122, IDC_NOTE = 130, ID_POSTED = 28130,
               ID_CLIENT_BUTTON = 28146;
constexpr const char* kNamespace = "Document.Calicore.Test.Documents.Order";

class TOrder : public SqlRecord {
    DECLARE_DYNCREATE(TOrder)
public:
    explicit TOrder(bool init = true);
    TB_RECORD_COPY(TOrder)
    static const char* GetStaticName() { return "TT_Order"; }
    void BindRecord() override;

    DataLng OrderId;
    DataStr Number;
    DataStr Customer;
    DataStr Notes;
    DataMon Total;
};

class TOrderNote : public SqlRecord {
    DECLARE_DYNCREATE(TOrderNote)
public:
    explicit TOrderNote(bool init = true);
    TB_RECORD_COPY(TOrderNote)
    static const char* GetStaticName() { return "TT_OrderNote"; }
    void BindRecord() override;

    DataLng OrderId;
    DataStr Text;
};

class TOrderLine : public SqlRecord {
    DECLARE_DYNCREATE(TOrderLine)
public:
    explicit TOrderLine(bool init = true);
    TB_RECORD_COPY(TOrderLine)
    static const char* GetStaticName() { return "TT_OrderLine"; }
    void BindRecord() override;

    DataLng OrderId;
    DataInt Line;
    DataStr Item;
    DataQty Qty;
};

// Rows written by handlers, to see what a rollback undid.
class TOrderLog : public SqlRecord {
    DECLARE_DYNCREATE(TOrderLog)
public:
    explicit TOrderLog(bool init = true);
    TB_RECORD_COPY(TOrderLog)
    static const char* GetStaticName() { return "TT_OrderLog"; }
    void BindRecord() override;

    DataStr Text;
};

// Found by its number; a new order takes the next id.
class DBTOrder : public DBTMaster {
    DECLARE_DYNAMIC(DBTOrder)
public:
    explicit DBTOrder(CAbstractFormDoc* document);
    TOrder* GetOrder() const { return dynamic_cast<TOrder*>(GetRecord()); }
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

class DBTOrderNote : public DBTSlave {
    DECLARE_DYNAMIC(DBTOrderNote)
public:
    explicit DBTOrderNote(CAbstractFormDoc* document);
    TOrderNote* GetNote() const { return dynamic_cast<TOrderNote*>(GetRecord()); }
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
};

// Lines numbered 1, 2, 3 after every insertion and deletion; an item on two lines is a
// duplicate.
class DBTOrderLines : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTOrderLines)
public:
    explicit DBTOrderLines(CAbstractFormDoc* document);
    TOrderLine* GetLine(int row) const { return dynamic_cast<TOrderLine*>(GetRow(row)); }
    TOrderLine* GetPrototype() const { return dynamic_cast<TOrderLine*>(GetRecord()); }
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;

private:
    void Renumber(int from);
};

class ADMOrderObj : public ADMObj {
public:
    static constexpr const char* admADMOrderObj = "ADMOrderObj";
    bool IsADMClass(const std::string& admClass) const override;
    virtual TOrder* GetHeader() const = 0;
    virtual DBTOrderLines* GetLinesDBT() const = 0;
};

class DOrder : public CAbstractFormDoc, public ADMOrderObj {
    DECLARE_DYNCREATE(DOrder)
public:
    DOrder();
    CAbstractFormDoc* GetDocument() const override { return const_cast<DOrder*>(this); }
    TOrder* GetHeader() const override;
    DBTOrderLines* GetLinesDBT() const override;
    DBTOrderNote* GetNoteDBT() const;

protected:
    bool OnAttachData() override;
};

class OrderView : public CMasterFormView {
    DECLARE_DYNCREATE(OrderView)
public:
    OrderView() : CMasterFormView("Order", 1) {}
    void BuildDataControlLinks() override;
};

// What the client documents and the document do and record; reset by each test.
struct Script {
    std::vector<std::string> log;
    // Per client document ("first", "second", "family") and event: the answer (and work),
    // given the document whose client document asks.
    std::map<std::string, std::function<bool(CAbstractFormDoc*)>> answers;
};
Script& TheScript();
void Log(const std::string& line);
// A row of TT_OrderLog written on the document's connection.
void WriteLog(const std::string& text);
std::vector<std::string> LoggedRows();

// Records every event as "<name> <event>", and answers what the script says.
class CDRecording : public CClientDoc {
public:
    CDRecording(const std::string& name, int routingMode);
    bool OnAttachData() override { return Event("attach"); }
    bool OnPrepareAuxData() override { return Event("aux"); }
    void Customize() override;
    void OnGoInBrowseMode() override { Event("browse"); }
    void OnDisableControlsForEdit() override { Event("controls for edit"); }
    bool OnBeforeOkTransaction() override { return Event("before save"); }
    bool OnOkNewRecord() override { return Event("ok new"); }
    bool OnOkEdit() override { return Event("ok edit"); }
    bool OnOkTransaction() override { return Event("ok transaction"); }
    bool OnOkDelete() override { return Event("ok delete"); }
    bool OnExtraNewTransaction() override { return Event("extra new"); }
    bool OnExtraEditTransaction() override { return Event("extra edit"); }
    bool OnExtraDeleteTransaction() override { return Event("extra delete"); }
    // Asked of the script without being recorded: "<name> in save", "<name> fails save".
    bool ExtraStepsInSave() const override { return Asks("in save"); }
    bool ExtraStepFailureFailsSave() const override { return Asks("fails save"); }
    bool OnValueTyped(CParsedCtrl*, DataObj*) override { return Event("typed"); }
    bool OnBeforeBatchExecute() override { return Event("before batch"); }
    void OnDuringBatchExecute(SqlRecord* record) override;
    void OnAfterBatchExecute() override { Event("after batch"); }

protected:
    bool Event(const std::string& event);
    bool Asks(const std::string& what) const;

private:
    std::string m_Tag;
};

class CDFirst : public CDRecording {
    DECLARE_DYNCREATE(CDFirst)
public:
    CDFirst();
};

class CDSecond : public CDRecording {
    DECLARE_DYNCREATE(CDSecond)
public:
    CDSecond();
};

class CDFamily : public CDRecording {
    DECLARE_DYNCREATE(CDFamily)
public:
    CDFamily();
};

// Attaches CDFirst then CDSecond to DOrder by name, and CDFamily to its family.
class OrderAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
    void AOI_AttachFamilyClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                    const CTBNamespace& library) override;
};

}  // namespace ordertest
