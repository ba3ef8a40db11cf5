// Which client documents the item hooks attach, in which order.
#include <string>
#include <vector>

#include "ItemsHooksFixture.h"
#include "tbges/CClientDoc.h"
#include "tbges/CClientDocArray.h"

namespace {

// Opens host documents and compares the client documents this library put on them with the
// expected names. Documents carry client documents of other libraries as well, so a helper first
// picks out ours by namespace. It keeps their order, which makes the comparison one of sequence
// and not only of content.
class AddOnInterfaceTest : public ItemsHooksFixture {
protected:
    static std::vector<std::string> Ours(CAbstractFormDoc* document) {
        std::vector<std::string> names;
        CClientDocArray* clientDocs = document->GetClientDocs();
        for (int i = 0; i < clientDocs->GetSize(); ++i) {
            const CClientDoc* clientDoc = clientDocs->GetAt(i);
            if (clientDoc->GetNamespace().ToString() == "Library.Calicore.QVServer.ItemsAddOns")
                names.push_back(clientDoc->GetName());
        }
        return names;
    }
};

// Runs three documents with two templates each, six in all, so attachment is shown not to depend
// on the template. The customers document is the counter-example: its expected list is empty.
TEST_F(AddOnInterfaceTest, ItemsGetFiveClientDocumentsItemCustomersOneOthersNone) {
    const struct {
        const char* ns;
        std::vector<std::string> clientDocs;
    } cases[] = {
        {kItems,
         {"CDAnagraficaVuoti", "CDUoMDerivate", "CDWines", "CDItemsPriceLists",
          "CDItemsPurchaseBarCode"}},
        {"ERP.Items.Documents.ItemsCustomers", {"CDVuotiCustomer"}},
        {"ERP.CustomersSuppliers.Documents.Customers", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        for (const char* templateName : {"Default", "BackGround"}) {
            CAbstractFormDoc* document = manager().RunDocument(c.ns, templateName);
            // Fatal, because the next line goes through the document pointer.
            ASSERT_NE(document, nullptr);
            EXPECT_EQ(Ours(document), c.clientDocs) << templateName;
        }
    }
}

}  // namespace
