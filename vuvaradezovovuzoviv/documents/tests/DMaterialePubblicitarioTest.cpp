// The movement document driven as the sales hooks drive it, without a window: the accrual of
// its lines and the ids of its movements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/documents/CUnitaMisuraPubblicitaComboBox.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace {

using namespace pacttables;
using pactparts::ADMAdvMovimentObj;
using ::testing::IsEmpty;

void Store(SqlRecord& record) {
    SqlTable table(&record);
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

class DMaterialePubblicitarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        AfxSetApplicationDate(DataDate(15, 3, 2026));
        // The customer and the unit the movements and items name are stored first: a save
        // naming a code no row holds is refused at its commit.
        erp::TCustSupp customer;
        customer.CustSupp = "C001";
        Store(customer);
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "PZ";
        Store(unit);
        // FRIGO accrues by the quantity bands of FR, valid from 2026; OMBRA by the category
        // VUOTA, which has no bands; GADGET consumes.
        Category("FR", DataDate(1, 1, 2026), {{100, 10, 10}, {200, 20, 0}});
        Category("VUOTA", DataDate(1, 1, 2026), {});
        Item("FRIGO", "FR", true);
        Item("OMBRA", "VUOTA", true);
        Item("GADGET", "", false);
        m_pAdm = dynamic_cast<ADMAdvMovimentObj*>(AfxGetTbCmdManager()->RunADMDocument(
            ADMAdvMovimentObj::admADMAdvMovimentObj, "BackGround",
            "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario"));
        ASSERT_NE(m_pAdm, nullptr);
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    struct Band {
        double upTo, matured, every;
    };
    static void Category(const char* code, const DataDate& start, std::vector<Band> bands) {
        TAdvCategoryHead head;
        head.Category = code;
        head.ValidityStartingDate = start;
        Store(head);
        int line = 0;
        for (const Band& b : bands) {
            TAdvCategoryDetail band;
            band.Category = code;
            band.Line = ++line;
            band.UpTo = b.upTo;
            band.Matured = b.matured;
            band.Every = b.every;
            Store(band);
        }
    }
    static void Item(const char* code, const char* category, bool accrues) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = "PZ";
        Store(item);
        TAdvertisingItems adv;
        adv.Item = code;
        adv.IsAdvertising = true;
        adv.IsIncreaseCredit = accrues;
        adv.IsDiminishCredit = !accrues;
        adv.Category = category;
        Store(adv);
    }
    // A new movement of customer C001 dated `date`.
    void New(const DataDate& date = DataDate(1, 3, 2026)) {
        ASSERT_TRUE(m_pAdm->ADMNewDocument());
        m_pAdm->GetHeader()->Customer = "C001";
        m_pAdm->GetHeader()->DocDate = date;
    }
    // The line's credit after the accrual, from `matured` as it stood.
    double Accrued(const char* item, double qty, double total, DWORD status, double matured = 7) {
        TAdvMaterialDetail* line = m_pAdm->AddaLine();
        line->Item = item;
        line->Qty = qty;
        line->TotDocument = total;
        line->AdvStatus = DataEnum(status);
        line->Matured = matured;
        m_pAdm->DoImpostaMaturato(line);
        return line->Matured;
    }

    ModulesCompany company{"PactForms"};
    ADMAdvMovimentObj* m_pAdm = nullptr;
};

TEST_F(DMaterialePubblicitarioTest, ALineAccruesByItsCategoryOrKeepsItsCredit) {
    ASSERT_NO_FATAL_FAILURE(New());
    EXPECT_EQ(Accrued("FRIGO", 35, 500, kAdvStatusAccrues), 30);
    EXPECT_EQ(Accrued("FRIGO", 150, 500, kAdvStatusAccrues), 20);
    EXPECT_EQ(Accrued("FRIGO", -3, 500, kAdvStatusAccrues), 0) << "a negative base";
    EXPECT_EQ(Accrued("OMBRA", 35, 500, kAdvStatusAccrues), 0) << "no bands";
    // A consuming line gives back its value, whatever its item's category.
    EXPECT_EQ(Accrued("GADGET", 3, 80, kAdvStatusConsumes), -80);
    EXPECT_EQ(Accrued("FRIGO", 35, 80, kAdvStatusConsumes), -80);
    EXPECT_EQ(Accrued("BIRRA", 35, 80, kAdvStatusAccrues), 7) << "not advertising material";

    ASSERT_NO_FATAL_FAILURE(New(DataDate(31, 12, 2025)));
    EXPECT_EQ(Accrued("FRIGO", 35, 500, kAdvStatusAccrues), 7) << "before the category's start";

    ASSERT_NO_FATAL_FAILURE(New());
    company.GetConnection().Execute("DROP TABLE QV_AdvCategoryDetail");
    EXPECT_EQ(Accrued("FRIGO", 35, 500, kAdvStatusAccrues), 7) << "the bands cannot be read";
}

// Movements saved one after the other each take the next id; an id the caller gives is
// kept; a movement made without a window is not manual.
TEST_F(DMaterialePubblicitarioTest, MovementsSavedInALoopGetDistinctIdsAndAPresetIdStays) {
    std::set<long> ids;
    for (int i = 0; i < 20; ++i) {
        ASSERT_NO_FATAL_FAILURE(New());
        ASSERT_NE(m_pAdm->AddaLine(), nullptr);
        ASSERT_TRUE(m_pAdm->ADMSaveDocument()) << i;
        ids.insert(static_cast<std::int32_t>(m_pAdm->GetHeader()->Material_Id));
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 20);

    ASSERT_NO_FATAL_FAILURE(New());
    m_pAdm->GetHeader()->Material_Id = 500;
    m_pAdm->AddaLine();
    ASSERT_TRUE(m_pAdm->ADMSaveDocument());
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT Material_Id, IsManual, Customer FROM QV_AdvMaterial WHERE Material_Id "
                  "= 500"),
              (std::vector<std::vector<DbValue>>{{500LL, 0LL, "C001"}}));
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT Material_Id, Line, Customer FROM QV_AdvMaterialDetail WHERE "
                  "Material_Id = 500"),
              (std::vector<std::vector<DbValue>>{{500LL, 1LL, "C001"}}));

    // A line without customer is refused with its message.
    ASSERT_NO_FATAL_FAILURE(New());
    m_pAdm->GetHeader()->Customer = "";
    m_pAdm->AddaLine();
    EXPECT_FALSE(m_pAdm->ADMSaveDocument());
}

// The reference document opens on the movement's sales document, by type; a type the host
// has no document for is its command manager's clear error, never a crash.
TEST_F(DMaterialePubblicitarioTest, TheReferenceButtonOpensTheSalesDocumentOfItsType) {
    ASSERT_NO_FATAL_FAILURE(New());
    auto* movement = dynamic_cast<pactforms::DMaterialePubblicitario*>(m_pAdm->GetDocument());
    ASSERT_NE(movement, nullptr);
    const auto opened = [] {
        std::vector<std::string> classes;
        for (const auto& document : AfxGetTbCmdManager()->GetOpenDocuments())
            classes.push_back(document->GetRuntimeClass()->m_lpszClassName);
        return classes;
    };
    const std::vector<std::string> before = opened();
    movement->OnOpenReferredDocument();
    EXPECT_EQ(opened(), before) << "no sales document referred to";
    m_pAdm->GetHeader()->Document_Id = 41;
    m_pAdm->GetHeader()->DocType = DataEnum(52, 7);
    movement->OnOpenReferredDocument();
    EXPECT_EQ(opened(), before);
    m_pAdm->GetHeader()->DocType = DataEnum(52, 4);
    movement->OnOpenReferredDocument();
    std::vector<std::string> after = before;
    after.push_back("DCreditNote");
    EXPECT_EQ(opened(), after);
    auto* note =
        dynamic_cast<erp::DSaleDoc*>(AfxGetTbCmdManager()->GetOpenDocuments().back().get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(static_cast<std::int32_t>(note->GetHeader()->SaleDocId), 41);
}

// The lines' unit combo, put on the movement's form as a host form would, follows the grid's
// current line: its item's base unit, then its comparable units; nothing without a line or
// an item. The host finds it by its name.
TEST_F(DMaterialePubblicitarioTest, TheUnitComboOffersTheUnitsOfTheCurrentLinesItem) {
    for (const char* unit : {"KG", "CF", "PZ"}) {
        erp::TItemsComparableUoM comparable;
        comparable.Item = "FRIGO";
        comparable.ComparableUoM = unit;
        Store(comparable);
    }
    auto* document = AfxGetTbCmdManager()->RunDocument(
        "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario", "Default");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    DataStr chosen;
    auto* units = dynamic_cast<pactforms::CUnitaMisuraPubblicitaComboBox*>(
        view->AddLink(42099, "UnitaMisura", nullptr, &chosen,
                      RUNTIME_CLASS(pactforms::CUnitaMisuraPubblicitaComboBox)));
    ASSERT_NE(units, nullptr);
    units->OnFillListBox();
    EXPECT_THAT(units->GetListItems(), IsEmpty()) << "no line";

    auto* grid = dynamic_cast<CBodyEdit*>(view->FindControl(pactforms::IDC_MAT_LINES));
    ASSERT_NE(grid, nullptr);
    const int frigo = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(frigo, pactforms::IDC_MAT_LINE_ITEM, "FRIGO"));
    const int gadget = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(gadget, pactforms::IDC_MAT_LINE_ITEM, "GADGET"));
    const int empty = grid->AddRow();
    const struct {
        int row;
        std::vector<std::string> units;
    } cases[] = {
        {frigo, {"PZ", "CF", "KG"}}, {empty, {}}, {gadget, {"PZ"}}, {frigo, {"PZ", "CF", "KG"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(grid->MoveToRow(c.row));
        units->OnFillListBox();
        EXPECT_EQ(units->GetListItems(), c.units);
    }
    EXPECT_TRUE(units->IsValidValue(DataStr("KG")));
    EXPECT_FALSE(units->IsValidValue(DataStr("LT")));

    const CRuntimeClass* named = CRuntimeClass::FromName("CUnitaMisuraPubblicitaComboBox");
    EXPECT_EQ(named, RUNTIME_CLASS(pactforms::CUnitaMisuraPubblicitaComboBox));
}

}  // namespace
