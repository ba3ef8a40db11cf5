// The "Accisa" tab of the purchase documents: its grid offers no way to add or remove excise
// lines, and a line already exported to the register is never deleted.
#include <optional>
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabManager.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace {

using namespace cratespurchaseshooks;

class PurchaseExciseTabTest : public PurchaseGridFixture {
protected:
    CAccisaDocumentiBodyEdit* ExciseGridOf(CAbstractFormDoc* document) {
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->GetDlgItem(erp::purchases_ids::IDC_PD_TAB_MANAGER));
        if (!tabs || !tabs->Activate(IDD_ACCISA_DOCUMENTI)) return nullptr;
        auto* tab = dynamic_cast<CAccisaDocumentiTabDlg*>(tabs->GetDialog(IDD_ACCISA_DOCUMENTI));
        return tab ? dynamic_cast<CAccisaDocumentiBodyEdit*>(tab->GetDlgItem(IDC_ACCISA_GRID))
                   : nullptr;
    }
};

TEST_F(PurchaseExciseTabTest, TheGridShowsTheExciseColumnsAndAnExportedLineStays) {
    CAbstractFormDoc* document = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(document, nullptr);
    CAccisaDocumentiBodyEdit* body = ExciseGridOf(document);
    ASSERT_NE(body, nullptr);
    std::vector<std::string> names;
    for (const auto& column : body->GetColumns()) names.push_back(column->GetName());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Articolo", "Nomenclatura", "UnMis", "Quantita", "GrPlato",
                                        "Ettogradi", "AliquotaIF", "Accisa Dovuta", "LT Anidri",
                                        "LT Idrati", "Riga registro", "Riga scarico"}));
    // Under the grid the tab says what becomes of a correction at the next save.
    CWnd* notice = body->GetParentForm()
                       ? body->GetParentForm()->GetDlgItem(IDC_ACCISA_CORRECTIONS_NOTICE)
                       : nullptr;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetWindowText(), CAccisaDocumentiTabDlg::kCorrectionsNotice);
    ASSERT_TRUE(document->NewRecord());
    auto* excise =
        dynamic_cast<CDPurchaseAccisa*>(document->GetClientDoc(RUNTIME_CLASS(CDPurchaseAccisa)));
    ASSERT_NE(excise, nullptr);
    auto* exported =
        dynamic_cast<cratestables::TAccisaDocumenti*>(excise->m_pDBTAccisaDocumenti->AddRecord());
    exported->Item = "BEER";
    exported->RegisterLine = 4;
    excise->m_pDBTAccisaDocumenti->AddRecord();

    std::vector<std::string> boxes;
    const auto previous = CMessageBoxService::Get().SetResponder([&](const MessageBoxRequest& r) {
        boxes.push_back(r.text);
        return std::optional<int>(IDOK);
    });
    // The grid's own refusal holds: no row is ever deleted here, and no box says so.
    EXPECT_FALSE(body->DeleteRow(0));
    EXPECT_FALSE(body->DeleteRow(1));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(body->AddRow(), -1);
    // Where deleting is allowed, the exported line still stays.
    body->EnableDeleteRow(true);
    EXPECT_FALSE(body->DeleteRow(0));
    EXPECT_EQ(boxes, (std::vector<std::string>{CAccisaDocumentiBodyEdit::kExportedLine}));
    EXPECT_TRUE(body->DeleteRow(1));
    EXPECT_EQ(excise->m_pDBTAccisaDocumenti->GetSize(), 1);
    EXPECT_EQ(excise->m_pDBTAccisaDocumenti->GetAccisa(0)->Item.GetString(), "BEER");
    CMessageBoxService::Get().SetResponder(previous);
    document->Escape();
}

}  // namespace
