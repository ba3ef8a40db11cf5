/*
 * Compares ten purchase records with a written list of their tables and columns, without touching
 * a database. Each case pairs a runtime class with its table name and one string of column names;
 * the loop creates the record from the class, builds the same kind of string from its bound
 * columns and compares the two whole. A column that is missing, added, moved or changed in its
 * upper-case mark therefore fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TTributi.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace {

using namespace cratestables;

// Other libraries and the views name these columns: their order and which of them are codes
// kept in upper case ("^") are fixed.
TEST(PurchaseRecords, BindTheirColumnsInTableOrderWithTheirCodesUpperCase) {
    struct Case {
        const CRuntimeClass* cls;
        const char* table;
        const char* columns;
    };
    // A new column goes into the string at its bind position. The mark belongs to the column of
    // one table, not to the name: Supplier is a code in QV_SupplierInfo but not in
    // QV_PurchaseEmpty. Where a list runs over several literals, each but the last ends in a
    // space, since adjacent literals are joined as they stand.
    const Case cases[] = {
        {RUNTIME_CLASS(TVodezAzeduvazDefault), "QV_PurchaseDefault",
         "Default_Id DeliveryReason^ ReturnReason^ OneWayReason^ InventoryReason^ EmptyStorage "
         "MarketListDelivery DepositDelivery BasePriceDelivery ContextDelivery ContextReturn "
         "ContextOneWay DepositItem DisableDeposit DisableMsgDeposit PrintDepositLine "
         "AutomaticDeposit PacksUoMMoviment BaseUoMMoviment PalletManagement IndipendentEmpty "
         "DisableImportMsg CalcDepositStamps DepositStampsCharges OffsetStamps CreditAmount "
         "DebitAmount DepositStatistics DisableInlandDuty InlandDutyItem^ InlandDutyTemplate "
         "ReturnEmpty^ IsDeleteVuoti EditInlandDuty"},
        {RUNTIME_CLASS(TAnagraficaVuotiAcq), "QV_PurchaseEmpty",
         "IsEmpty Empty^ Description Supplier DepositValue MarketListValue IsOneWay IsDeposit "
         "IsPallet IsBOM"},
        {RUNTIME_CLASS(TAssociazioneVuotiAcq), "QV_EmptyAssociation",
         "Item Supplier UoM Empty^ Description IsPallet"},
        {RUNTIME_CLASS(TDistinteVodezAzeduvaz), "QV_PurchaseEmptyBOM",
         "EmptyBOM^ Description Supplier MarketListValue DepositValue"},
        {RUNTIME_CLASS(TDistinteVodezAzeduvazRighe), "QV_PurchaseEmptyBOMDetail",
         "Line EmptyBOM^ Empty^ Supplier Qty MarketListValue DepositValue MarketListTaxAmount "
         "DepositTaxAmount IsOneWay IsDeposit"},
        {RUNTIME_CLASS(TSupplierInformation), "QV_SupplierInfo",
         "Supplier^ DepositOffset^ DisableDeposit"},
        {RUNTIME_CLASS(TDocumentiVerbali), "QV_VerbalDocument", "Doc^ Description"},
        {RUNTIME_CLASS(TTagliContrassegni), "QV_StripCuts", "CutCode^ Description Price"},
        {RUNTIME_CLASS(TTipiContrassegni), "QV_StripType", "TypeCode^ Description"},
        {RUNTIME_CLASS(TTributi), "QV_Tribute", "Tribute^ Description"},
    };
    for (const Case& c : cases) {
        // CreateObject hands over a new object, which the pointer deletes at the end of each
        // round.
        const std::unique_ptr<CObject> object(c.cls->CreateObject());
        const auto* rec = dynamic_cast<const SqlRecord*>(object.get());
        // Stops the test if the class is no SqlRecord, as the lines below dereference the pointer.
        ASSERT_NE(rec, nullptr) << c.table;
        EXPECT_EQ(rec->GetTableName(), c.table);
        std::ostringstream bound;
        for (const auto& col : rec->GetColumns()) {
            // A local column would enter the string without any mark, so it is refused separately.
            EXPECT_FALSE(col.local) << c.table << " " << col.name;
            // The stream position is 0 only before the first name, which keeps a leading space
            // out: "Doc^ Description".
            bound << (bound.tellp() > 0 ? " " : "") << col.name
                  << (col.obj->IsUpperCase() ? "^" : "");
        }
        EXPECT_EQ(bound.str(), c.columns) << c.table;
    }
}

}  // namespace
