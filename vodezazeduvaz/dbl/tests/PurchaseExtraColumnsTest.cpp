// The extra columns on host purchase tables: their columns, starting values and copy rules.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "PurchaseHostFixture.h"
#include "tbges/TableReader.h"

namespace purchasetest {
namespace {

// Builds a record from its runtime class and passes ownership to the caller. The cast gives null
// for a class that is no SqlRecord, and the tests use the result unchecked, so pass record classes
// only.
std::unique_ptr<SqlRecord> Create(const CRuntimeClass* cls) {
    return std::unique_ptr<SqlRecord>(dynamic_cast<SqlRecord*>(cls->CreateObject()));
}

// The pointer is borrowed: the tests do not delete it and use it only while the record lives.
SqlAddOnFieldsColumn* SetOfClass(const SqlRecord& record, const CRuntimeClass* set) {
    return record.GetAddOnFields(set);
}

// Written without the stars of the layouts, because these names are matched against plain column
// names. SaveAdded is left out, so the copy test expects a document line to keep its own value
// there.
constexpr const char* kLineColumns =
    "NetGoods InlandDuty MarkState PurchasePrice Transport Conai Pallet PalletNo IsPalletAuto "
    "IsPacksAuto";

class PurchaseExtraColumnsTest : public PurchaseFixture {};

TEST_F(PurchaseExtraColumnsTest, EachHostRecordCarriesTheSetWithItsColumnsInBindOrder) {
    struct Case {
        const CRuntimeClass* host;
        const CRuntimeClass* set;
        const char* columns;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn),
         "NetGoods InlandDuty MarkState PurchasePrice Transport Conai Pallet* PalletNo "
         "IsPalletAuto IsPacksAuto SaveAdded"},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn),
         "NetGoods InlandDuty MarkState PurchasePrice Transport Conai Pallet* PalletNo "
         "IsPalletAuto IsPacksAuto"},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TPurchaseAddOnItemsGoodsData),
         "PalletReceiptUoM"},
        {RUNTIME_CLASS(erp::TPurchaseDocPymtSched), RUNTIME_CLASS(TPurchaseDocPymtSchedAddOn),
         "QV_Manuale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set->m_lpszClassName);
        const auto record = Create(c.host);
        SqlAddOnFieldsColumn* set = SetOfClass(*record, c.set);
        ASSERT_NE(set, nullptr);
        // The set has to point back to the very record it was taken from, not just to one of the
        // same class.
        EXPECT_EQ(set->GetMasterRecord(), record.get());
        EXPECT_EQ(Layout(*record, set), c.columns);
        // The names that the set lists itself are joined with spaces and compared with the
        // expected text without its stars, so that list must agree with the bound columns in
        // content and order.
        std::string listed;
        for (const auto& name : set->GetColumnNames()) listed += (listed.empty() ? "" : " ") + name;
        std::string plain = c.columns;
        std::erase(plain, '*');
        EXPECT_EQ(listed, plain);
    }
    // The purchase line carries the logistics set of the other library as well.
    const erp::TPurchaseDocDetail line;
    // Without a set, Layout covers the whole record. This pins the place of the extra columns
    // after those of the host, so a column added in between changes the expected text.
    EXPECT_EQ(
        Layout(line),
        "PurchaseDocId Line DocumentType Supplier* Item* UoM* Qty PacksUoM* Packs DocumentDate "
        "PurchaseType UnitValue LineAmount LineType DiscountFormula SourceDocId SourceLine "
        "SourceOrderId SourcePosition Description NetPrice NetWeight GrossWeight GrossVolume "
        "OffsetAccount* NoPrint InStatistics Lot* Account* TaxCode* SourceInvoiceId "
        "SourceInvoiceLine SourceOrderSubId SuppSSCC "
        "NetGoods InlandDuty MarkState PurchasePrice Transport Conai Pallet* PalletNo "
        "IsPalletAuto IsPacksAuto SaveAdded");
}

TEST_F(PurchaseExtraColumnsTest, NewLinesComputePalletsAndPacksAutomatically) {
    for (const auto& [host, set] :
         {std::pair{RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn)},
          std::pair{RUNTIME_CLASS(erp::TPurchaseOrdDetails),
                    RUNTIME_CLASS(TPurchaseOrdDetailsAddOn)}}) {
        SCOPED_TRACE(host->m_lpszClassName);
        const auto record = Create(host);
        // The flags are found by name through the host record, so one loop serves both line
        // classes although their sets are different types.
        DataObj* pallets = record->GetDataObjFromColumnName("IsPalletAuto");
        DataObj* packs = record->GetDataObjFromColumnName("IsPacksAuto");
        for (const auto& column : record->GetColumns()) {
            // A new host line is a goods line counted in the turnover.
            if (column.obj == pallets || column.obj == packs) {
                // GetDbValue gives a flag as an integer, so true is compared with 1.
                EXPECT_EQ(column.obj->GetDbValue(), DbValue(1LL)) << column.name;
            } else if (column.name != "LineType" && column.name != "InStatistics") {
                EXPECT_TRUE(column.obj->IsEmpty()) << column.name;
            }
        }
        // Init is tested on changed values: both flags must return from 0 to 1, while the price of
        // 3.5 must become empty.
        pallets->SetDbValue(0LL);
        packs->SetDbValue(0LL);
        record->GetDataObjFromColumnName("PurchasePrice")->SetDbValue(3.5);
        record->Init();  // a line started again is automatic again
        EXPECT_EQ(pallets->GetDbValue(), DbValue(1LL));
        EXPECT_EQ(packs->GetDbValue(), DbValue(1LL));
        EXPECT_TRUE(record->GetDataObjFromColumnName("PurchasePrice")->IsEmpty());
        // Init resets the values of the set but must leave the set itself attached.
        EXPECT_TRUE(SetOfClass(*record, set));
    }
    erp::TPurchaseDocPymtSched instalment;
    // Unlike the two line flags, this one starts as false, so Init has to take it back from true.
    SetOf<TPurchaseDocPymtSchedAddOn>(instalment)->QV_Manuale = true;
    instalment.Init();
    EXPECT_FALSE(SetOf<TPurchaseDocPymtSchedAddOn>(instalment)->QV_Manuale);
    const erp::TItemsGoodsData goods;
    EXPECT_TRUE(SetOf<TPurchaseAddOnItemsGoodsData>(goods)->PalletReceiptUoM.IsEmpty());
}

// Gives every extra column a value that tells which record and column it came from.
void Mark(const SqlRecord& record, const char* tag) {
    for (const auto& column : record.GetColumns()) {
        // Columns of the host itself have no set and are left unmarked.
        if (!column.addOn) continue;
        const std::string name = std::string(tag) + column.name;
        switch (column.obj->GetDataType()) {
            case DataType::String:
                column.obj->SetDbValue(name);
                break;
            case DataType::Bool:
                // A flag cannot hold a name, so the source tag "S" gives 1 and the target tag "T"
                // gives 0. A copied flag then shows as a change from 0 to 1.
                column.obj->SetDbValue(tag[0] == 'S' ? 1LL : 0LL);
                break;
            default:
                // The remainder is 0 to 999, so adding 1 gives 1 to 1000 and a marked number is
                // never zero, which would look like an empty column.
                column.obj->SetDbValue(
                    static_cast<double>(std::hash<std::string>{}(name) % 1000 + 1));
        }
    }
}

TEST_F(PurchaseExtraColumnsTest, CopyingALineTakesTheColumnsOfItsSourceByTheCopyRules) {
    struct Case {
        const CRuntimeClass* target;
        const CRuntimeClass* set;
        const CRuntimeClass* source;
        // Columns of the set that take the source's value; the others keep the target's.
        const char* copied;
    };
    // The rule depends on both ends. An order line takes ten columns from another order line, four
    // from a TSaleOrdDetails and none from a purchase document line, while a document line does
    // take the ten from an order line.
    const Case cases[] = {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn),
         RUNTIME_CLASS(erp::TPurchaseDocDetail), kLineColumns},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn),
         RUNTIME_CLASS(erp::TPurchaseOrdDetails), kLineColumns},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn),
         RUNTIME_CLASS(erp::TSaleOrdDetails), ""},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn),
         RUNTIME_CLASS(erp::TPurchaseOrdDetails), kLineColumns},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn),
         RUNTIME_CLASS(erp::TSaleOrdDetails), "Pallet PalletNo IsPalletAuto IsPacksAuto"},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn),
         RUNTIME_CLASS(erp::TPurchaseDocDetail), ""},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TPurchaseAddOnItemsGoodsData),
         RUNTIME_CLASS(erp::TItemsGoodsData), "PalletReceiptUoM"},
        {RUNTIME_CLASS(erp::TPurchaseDocPymtSched), RUNTIME_CLASS(TPurchaseDocPymtSchedAddOn),
         RUNTIME_CLASS(erp::TPurchaseDocPymtSched), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source->m_lpszClassName) + " into " + c.target->m_lpszClassName);
        const auto source = Create(c.source);
        const auto target = Create(c.target);
        Mark(*source, "S");
        Mark(*target, "T");
        // Taken after the marking and before the copy, as the reference for the columns that must
        // keep their value.
        const auto before = target->Clone();
        SqlAddOnFieldsColumn* set = SetOfClass(*target, c.set);
        ASSERT_NE(set, nullptr);
        set->ModifyAddOnFieldsValue(*source);
        std::set<std::string> copied;
        std::istringstream words(c.copied);
        for (std::string w; words >> w;) copied.insert(w);
        for (const auto& column : target->GetColumns()) {
            // erase returns 1 if the name was listed, so it tests and ticks off the name in one
            // step. The set is compared first, so a column outside it neither counts as copied nor
            // uses up a name.
            const bool takes = column.addOn == set && copied.erase(column.name);
            const DataObj* expected = takes ? source->GetDataObjFromColumnName(column.name)
                                            : before->GetDataObjFromColumnName(column.name);
            ASSERT_NE(expected, nullptr) << column.name;
            EXPECT_EQ(column.obj->GetDbValue(), expected->GetDbValue()) << column.name;
        }
        // Names still here were listed as copied but matched no column of the set, such as a
        // misspelt one. The message is evaluated only on failure, so begin() is not read from an
        // empty set.
        EXPECT_TRUE(copied.empty()) << "not a column of the set: " << *copied.begin();
    }
}

TEST_F(PurchaseExtraColumnsTest, CopyingFromASourceWithoutItsSetChangesNothing) {
    // The order matters: a record gets its sets when it is constructed. The bare sources must be
    // built while there is no provider, and AttachHostSets must run before the targets are built.
    AddOnFieldsCatalog::SetProvider(nullptr);
    const erp::TPurchaseDocDetail bareLine;
    const erp::TPurchaseOrdDetails bareOrder;
    const erp::TSaleOrdDetails bareSaleOrder;
    const erp::TItemsGoodsData bareGoods;
    AttachHostSets();
    erp::TPurchaseDocDetail line;
    erp::TPurchaseOrdDetails order;
    erp::TItemsGoodsData goods;
    // The targets are marked first, because empty values copied over empty columns would go
    // unnoticed.
    Mark(line, "T");
    Mark(order, "T");
    Mark(goods, "T");
    const auto lineBefore = line.Clone();
    const auto orderBefore = order.Clone();
    const auto goodsBefore = goods.Clone();
    // Each of these pairs copies columns in the test above when the source has its set, so here
    // only the missing set can keep the target unchanged.
    SetOf<TPurchaseDocDetailAddOn>(line)->ModifyAddOnFieldsValue(bareLine);
    SetOf<TPurchaseDocDetailAddOn>(line)->ModifyAddOnFieldsValue(bareOrder);
    SetOf<TPurchaseOrdDetailsAddOn>(order)->ModifyAddOnFieldsValue(bareOrder);
    SetOf<TPurchaseOrdDetailsAddOn>(order)->ModifyAddOnFieldsValue(bareSaleOrder);
    SetOf<TPurchaseAddOnItemsGoodsData>(goods)->ModifyAddOnFieldsValue(bareGoods);
    EXPECT_TRUE(line.IsEqual(*lineBefore));
    EXPECT_TRUE(order.IsEqual(*orderBefore));
    EXPECT_TRUE(goods.IsEqual(*goodsBefore));
}

TEST_F(PurchaseExtraColumnsTest, AnOrderLineIsStoredAndReadWithItsExtraColumns) {
    company.CreateTables({RUNTIME_CLASS(erp::TPurchaseOrdDetails)});
    erp::TPurchaseOrdDetails order;
    order.PurchaseOrdId = 7;
    order.Line = 1;
    auto* set = SetOf<TPurchaseOrdDetailsAddOn>(order);
    set->PurchasePrice = 3.25;
    set->Pallet = "pal80";
    // A new record starts with this flag true, so the false read back below must come from the
    // table and not from the starting values.
    set->IsPacksAuto = false;
    Insert(order);
    erp::TPurchaseOrdDetails read;
    // The table is bound to this record, so Query puts the row straight into it and into its set.
    SqlTable table(&read);
    table.Open();
    table.SelectAll();
    table.Query();
    // Without a row the record would still hold its starting values, so the test stops here
    // instead of comparing them.
    ASSERT_FALSE(table.IsEOF());
    const auto* readSet = SetOf<TPurchaseOrdDetailsAddOn>(read);
    EXPECT_DOUBLE_EQ(readSet->PurchasePrice.GetValue(), 3.25);
    EXPECT_EQ(readSet->Pallet.GetString(), "PAL80");
    EXPECT_FALSE(readSet->IsPacksAuto);
    EXPECT_TRUE(readSet->IsPalletAuto);
}

}  // namespace
}  // namespace purchasetest
