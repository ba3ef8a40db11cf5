// The document types of another enumeration (returns to suppliers, purchase orders) are kept
// whole in the grid's header and rows, and the grid reads them back.
#include <gtest/gtest.h>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"

namespace {

// A grid that keys itself with the type a test gives it.
class CTestTypeGrid : public cratespurchaseshooks::CDPurchaseDoc {
    // The runtime class is needed because the tests fetch the grid from the document with
    // GetClientDoc and RUNTIME_CLASS.
    DECLARE_DYNCREATE(CTestTypeGrid)
public:
    // The type is static because the add-on creates the grid while the document opens, when the
    // test has no instance to set it on. It must therefore be set before Open.
    static inline DWORD s_DocType = 0;
    DataEnum RitornaDocType() override { return DataEnum(s_DocType); }
};
IMPLEMENT_DYNCREATE(CTestTypeGrid, cratespurchaseshooks::CDPurchaseDoc)

class CTestTypeGridAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // Every other document is left alone, so the grid appears on bills of lading only.
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(erp::DBillOfLading))) return;
        auto* grid = new CTestTypeGrid;
        grid->Init("CTestTypeGrid", library);
        clientDocs->Add(grid, true);
    }
};

class DocTypeTest : public ::testing::Test {
protected:
    // Up to the table libraries: only the test's grid is attached.
    ModulesCompany company{"CratesTables"};
    // The register keeps this member's address, so TearDown has to unregister it before the
    // fixture is destroyed.
    CTestTypeGridAddOn addOn;

    void SetUp() override {
        // The add-on is registered before any document opens, because client documents are
        // attached during opening.
        CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Test.PurchaseTypeGrid"));
        hubtables::TCalicoreDefault core;
        core.Default_Id = 1;
        // With the rebuild switched on, a save could replace the test's row, which is why the test
        // marks the bill as invoiced.
        core.RicostruzioneVuoti = true;
        InsertRecord(core);
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        InsertRecord(params);
        erp::TCustSupp supplier;
        supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        supplier.CustSupp = "S1";
        InsertRecord(supplier);
        // The container the test's row names: an item S1 supplies.
        erp::TItem crate;
        crate.Item = "CRATE";
        InsertRecord(crate);
        erp::TItemSuppliers pair;
        pair.Item = "CRATE";
        pair.Supplier = "S1";
        InsertRecord(pair);
    }
    void TearDown() override {
        // The documents are closed while the add-on that supplied their grids is still registered.
        AfxGetTbCmdManager()->CloseAllDocuments();
        CLoadedAddOns::Get().Unregister(&addOn);
    }
    // Returns null when the document could not be started or is of another class, so callers check
    // the result before using it.
    erp::DPurchaseDoc* Open() {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            erp::ADMPurchaseDocObj::admADMPurchaseDocObj, "BackGround",
            "ERP.Purchases.Documents.BillOfLading");
        return adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
    }
};

TEST_F(DocTypeTest, TypesOfAnotherEnumerationAreStoredAndReadBackWhole) {
    std::int32_t id = 0;
    // Neither value fits in 16 bits: 6684687 cut to 16 bits would be 15. Comparing the full
    // numbers shows whether any step of saving or reading drops the upper part.
    for (const DWORD type : {6684706u, 6684687u}) {
        SCOPED_TRACE(type);
        CTestTypeGrid::s_DocType = type;
        erp::DPurchaseDoc* document = Open();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->ADMNewDocument());
        document->GetHeader()->Supplier = "S1";
        auto* grid =
            dynamic_cast<CTestTypeGrid*>(document->GetClientDoc(RUNTIME_CLASS(CTestTypeGrid)));
        ASSERT_NE(grid, nullptr);
        // The row is marked storable explicitly so that the save writes it. A row that stayed out
        // of the table would make the query below return nothing.
        grid->GetDBTRighe()->AddRecord()->SetStorable(true);
        grid->GetGrigliaVuotiAcqDetail(0)->Notes = "typed";
        grid->GetGrigliaVuotiAcqDetail(0)->Empty = "CRATE";
        // The summarised flag keeps the rows from the rebuild.
        document->GetHeader()->Invoiced = true;
        ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        id = document->GetHeader()->PurchaseDocId;
        // One query reads both places: the inner select gives the header's type and the outer one
        // the row's, which is why the id is bound twice. A missing header would give a null in the
        // first column and fail the comparison, not the row count.
        const auto stored = company.GetConnection().Query(
            "SELECT (SELECT DocType FROM QV_PurchaseEmptyMov WHERE Document_Id = ?), DocType "
            "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = ?",
            {DbValue(static_cast<long long>(id)), DbValue(static_cast<long long>(id))});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0][0], DbValue(static_cast<long long>(type)));
        EXPECT_EQ(stored[0][1], DbValue(static_cast<long long>(type)));

        erp::DPurchaseDoc* again = Open();
        ASSERT_NE(again, nullptr);
        // Only the key is set before the fetch, so the note checked below has to come from the
        // database. The static type is still the one used for saving, and the grid looks its rows
        // up with it.
        again->GetHeader()->PurchaseDocId = id;
        ASSERT_TRUE(again->ADMFetchDocument());
        auto* read =
            dynamic_cast<CTestTypeGrid*>(again->GetClientDoc(RUNTIME_CLASS(CTestTypeGrid)));
        ASSERT_EQ(read->GetRowCount(), 1);
        EXPECT_EQ(read->GetGrigliaVuotiAcqDetail(0)->Notes, DataStr("typed"));
        // Both documents are closed before the next type is set, so no open grid sees its type
        // change.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
