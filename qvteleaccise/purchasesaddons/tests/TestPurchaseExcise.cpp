/*
 * Attaches two excise data blocks to purchase documents and lets a test add lines to them.
 * Constructing a TestPurchaseExcise registers it with the loaded add-ons. From then on
 * AOI_AttachClientDocs can give an opening document a CDTestPurchaseAccisa, whose OnAttachData
 * creates the blocks. Both blocks take their key from the PurchaseDocId of the master record, so
 * the master must be a purchase header for them to load or number anything. AddLine needs the
 * blocks to exist and therefore has to come after OnAttachData.
 */
#include "qvteleaccise/purchasesaddons/tests/TestPurchaseExcise.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlave.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace excisepurchasestest {

using cratestables::TAccisaDocumenti;
using cratestables::TVersamentoAccisa;

IMPLEMENT_DYNCREATE(CDTestPurchaseAccisa, CClientDoc)
IMPLEMENT_DYNAMIC(TestPurchaseExcise, AddOnInterfaceObj)

namespace {

// Gives null when the master record is not a purchase header, and the callers here test for that.
erp::TPurchaseDoc* HeaderOf(SqlRecord* master) {
    return dynamic_cast<erp::TPurchaseDoc*>(master);
}

class DBTTestLines : public DBTSlaveBuffered {
public:
    explicit DBTTestLines(CAbstractFormDoc* document)
        : DBTSlaveBuffered(RUNTIME_CLASS(TAccisaDocumenti), document, "AccisaDocumenti") {}
    TAccisaDocumenti* Prototype() const { return dynamic_cast<TAccisaDocumenti*>(GetRecord()); }
    void OnDefineQuery() override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(Prototype()->Document_Id, "P1");
        m_pTable->AddSortColumn(Prototype()->Line);
    }
    void OnPrepareQuery() override {
        const erp::TPurchaseDoc* header = HeaderOf(GetMasterRecord());
        // Without a purchase header the parameter gets a default DataLng, so it is bound on both
        // paths.
        m_pTable->SetParamValue("P1", header ? header->PurchaseDocId : DataLng());
    }
    void OnPreparePrimaryKey(int row, SqlRecord* record) override {
        auto* line = dynamic_cast<TAccisaDocumenti*>(record);
        const erp::TPurchaseDoc* header = HeaderOf(GetMasterRecord());
        // Leaves the key untouched when either record has another type.
        if (!line || !header) return;
        line->Document_Id = header->PurchaseDocId;
        line->DocType = header->DocumentType;
        line->Line = row + 1;
    }
};

class DBTTestPayment : public DBTSlave {
public:
    explicit DBTTestPayment(CAbstractFormDoc* document)
        : DBTSlave(RUNTIME_CLASS(TVersamentoAccisa), document, "VersamentoAccisa", true) {}
    TVersamentoAccisa* Payment() const { return dynamic_cast<TVersamentoAccisa*>(GetRecord()); }
    void OnDefineQuery() override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(Payment()->Document_Id, "P1");
    }
    void OnPrepareQuery() override {
        const erp::TPurchaseDoc* header = HeaderOf(GetMasterRecord());
        m_pTable->SetParamValue("P1", header ? header->PurchaseDocId : DataLng());
    }
    void OnPreparePrimaryKey() override {
        if (const erp::TPurchaseDoc* header = HeaderOf(GetMasterRecord())) {
            Payment()->Document_Id = header->PurchaseDocId;
            Payment()->DocType = header->DocumentType;
        }
    }
};

}  // namespace

bool CDTestPurchaseAccisa::OnAttachData() {
    m_pLines = new DBTTestLines(GetMasterDocument());
    m_pPayment = new DBTTestPayment(GetMasterDocument());
    // The payment block is attached only if the lines were; a failure of either is returned to the
    // caller.
    return AttachDBTSlave(m_pLines) && AttachDBTSlave(m_pPayment);
}

TVersamentoAccisa* CDTestPurchaseAccisa::GetPayment() const {
    return dynamic_cast<TVersamentoAccisa*>(m_pPayment->GetRecord());
}

TAccisaDocumenti* CDTestPurchaseAccisa::AddLine(const std::string& item, const std::string& uom,
                                                double qty, double ifShare) {
    auto* line = dynamic_cast<TAccisaDocumenti*>(m_pLines->AddRecord());
    // The size is read after the record is added: with two lines already there the new one gets 3,
    // the same as row + 1 in OnPreparePrimaryKey.
    line->Line = m_pLines->GetSize();
    line->Item = item;
    line->UoM = uom;
    line->Qty = qty;
    line->IFShare = ifShare;
    line->PostingDate = AfxGetApplicationDate();
    if (const erp::TPurchaseDoc* header = HeaderOf(GetMasterDocument()->GetMaster()->GetRecord()))
        line->Reason = header->Reason;
    // Fired last, so that handlers find the line filled in; the returned line carries whatever
    // they changed.
    GetMasterDocument()->FireAction("OnCalculateTeleAccise", line);
    return line;
}

TestPurchaseExcise::TestPurchaseExcise() {
    CLoadedAddOns::Get().Register(this, CTBNamespace("Library.Calicore.Test.PurchaseExcise"));
}

TestPurchaseExcise::~TestPurchaseExcise() {
    // Pairs with the registration in the constructor, which handed out this pointer.
    CLoadedAddOns::Get().Unregister(this);
}

void TestPurchaseExcise::AOI_AttachClientDocs(CAbstractFormDoc* document,
                                              CClientDocArray* clientDocs,
                                              const CTBNamespace& library) {
    for (const char* name : {"DPurchaseInvoice", "DCreditNotes", "DBillOfLading"}) {
        if (!document->HasClientDocToAttach(name, 0)) continue;
        auto* excise = new CDTestPurchaseAccisa;
        excise->Init("CDTestPurchaseAccisa", library);
        clientDocs->Add(excise, true);
        // One client document is enough: the first matching name ends the search, so a document
        // answering to several names gets no second pair of blocks.
        return;
    }
}

}  // namespace excisepurchasestest
