#pragma once
// Test support: the purchase documents' excise lines and payment row as the purchase empties
// hooks keep them (two data blocks on the document) and the event they fire for each line
// they add. While a TestPurchaseExcise lives, the host's purchase documents open with it.
#include <string>

#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CClientDoc.h"

class DBTSlaveBuffered;
class DBTSlave;

namespace cratestables {
class TAccisaDocumenti;
class TVersamentoAccisa;
}  // namespace cratestables

namespace excisepurchasestest {

class CDTestPurchaseAccisa : public CClientDoc {
    DECLARE_DYNCREATE(CDTestPurchaseAccisa)
public:
    bool OnAttachData() override;
    // A new excise line of the item, as the empties hooks add it: then the event.
    cratestables::TAccisaDocumenti* AddLine(const std::string& item, const std::string& uom,
                                            double qty, double ifShare);
    DBTSlaveBuffered* GetLines() const { return m_pLines; }
    cratestables::TVersamentoAccisa* GetPayment() const;

private:
    DBTSlaveBuffered* m_pLines = nullptr;
    DBTSlave* m_pPayment = nullptr;
};

class TestPurchaseExcise : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(TestPurchaseExcise)
public:
    TestPurchaseExcise();
    ~TestPurchaseExcise() override;
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;
};

}  // namespace excisepurchasestest
