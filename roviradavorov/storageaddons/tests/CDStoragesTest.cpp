// The storage document's tab shows the vehicle whose storage it is.
#include <gtest/gtest.h>

#include "erp/core/DStorages.h"
#include "erp/core/TStorages.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/storageaddons/CClientiDBTAeMDepMagTabDlg.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

using haulstoragehooks::CClientiDBTAeMDepMagTabDlg;

namespace {

TEST(CDStoragesTest, TheVehicleTabShowsTheVehicleThatNamesTheStorage) {
    // Naming the hooks library brings in what it builds on as well, such as the vehicles document
    // used below.
    ModulesCompany company("HaulStorageHooks");
    // Reports raised while the company was set up are dropped, so the check at the end covers just
    // this scenario.
    ApplicationContext::Get().ClearAssertionReports();
    erp::TStorages storage;
    storage.Storage = "S1";
    {
        // The block ends the table object's life before the documents open and work on the same
        // storage.
        SqlTable table(&storage);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    auto* vehicles = dynamic_cast<haulforms::DVehicles*>(AfxGetTbCmdManager()->RunDocument(
        "Calicore.RovirAdAvorov.Documents.Vehicles", "Unattended"));
    ASSERT_NE(vehicles, nullptr);
    ASSERT_TRUE(vehicles->NewRecord());
    vehicles->GetVehicles()->Vehicle = "V1";
    vehicles->GetVehicles()->Storage = "S1";
    // Saving V1 with storage S1 is what puts the vehicle on the storage; the test never writes
    // that field itself.
    ASSERT_TRUE(vehicles->SaveRecord()) << vehicles->GetMessages()->ToString();

    auto* document = dynamic_cast<erp::DStorages*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Inventory.Documents.Storages"));
    ASSERT_NE(document, nullptr);
    document->GetStorage()->Storage = "S1";
    // The key is set on the record first, because browsing loads the storage that the key names.
    ASSERT_TRUE(document->BrowseRecord());
    auto* tabs = dynamic_cast<CTabManager*>(
        document->GetFirstView()->FindControl(erp::storages_ids::IDC_STORAGES_TABS));
    ASSERT_NE(tabs, nullptr);
    // The tab has to be activated before GetActiveDlg can return it and before its control is
    // looked up through the view.
    ASSERT_TRUE(tabs->Activate(CClientiDBTAeMDepMagTabDlg::IDD));
    auto* tab = dynamic_cast<CClientiDBTAeMDepMagTabDlg*>(tabs->GetActiveDlg());
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetTitle(), "Gestione Automezzo");
    auto* vehicle = dynamic_cast<CParsedCtrl*>(
        document->GetFirstView()->FindControl(CClientiDBTAeMDepMagTabDlg::IDC_VEHICLE));
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->GetWindowText(), "V1");
    // The link uses a static control, so the vehicle must not be editable here; it is changed
    // through the vehicles document.
    EXPECT_FALSE(vehicle->IsEditable());
    AfxGetTbCmdManager()->CloseAllDocuments();
    // Checked after the documents are closed, so that reports raised by closing count too.
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

}  // namespace
