#pragma once
// A company whose host purchase records carry the extra column sets that the libraries
// attach to them, with this library's scripts at hand.
#include <vector>

#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TLogisticPurchaseDocAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "testing/LibraryTablesFixture.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace purchasetest {

using namespace cratestables;

constexpr const char* kCrates = "Library.Calicore.VodezAzeduvaz.Dbl";
constexpr const char* kHub = "Library.Calicore.QVServer.Dbl";

struct HostSet {
    const CRuntimeClass* host;
    const CRuntimeClass* set;
    const char* library;
};

// The sets this library attaches, and those of HubTables that share their host records.
inline const std::vector<HostSet>& HostSets() {
    static const std::vector<HostSet> sets = {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail),
         RUNTIME_CLASS(hubtables::TLogisticPurchaseDocAddOn), kHub},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn), kCrates},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn), kCrates},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(hubtables::TAddOnItemsGoodsData), kHub},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TPurchaseAddOnItemsGoodsData), kCrates},
        {RUNTIME_CLASS(erp::TPurchaseDocPymtSched), RUNTIME_CLASS(TPurchaseDocPymtSchedAddOn),
         kCrates},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(hubtables::TSaleOrdDetailsAddOn), kHub},
    };
    return sets;
}

// Attaches by class identity, as the host asks each library for each record class.
inline void AttachHostSets() {
    AddOnFieldsCatalog::SetProvider([](const CRuntimeClass* cls, CRTAddOnNewFieldsArray& out) {
        for (const HostSet& s : HostSets())
            if (s.host == cls)
                out.Add(new CRTAddOnNewFields(s.set, "", cls, CTBNamespace(s.library)));
    });
}

template <class Set>
Set* SetOf(const SqlRecord& record) {
    return AddOnFieldsOf<Set>(&record);
}

class PurchaseFixture : public LibraryTablesFixture {
protected:
    // Before the derived fixtures build their members, so that their records carry the sets.
    PurchaseFixture() : LibraryTablesFixture(kCrates) { AttachHostSets(); }
    ~PurchaseFixture() override { AddOnFieldsCatalog::SetProvider(nullptr); }

    SqlConnection& db() { return company.GetConnection(); }

    std::vector<std::string> TableColumns(const std::string& table) {
        std::vector<std::string> names;
        for (const auto& row : db().Query("SELECT name FROM pragma_table_info(?)", {table}))
            names.push_back(std::get<std::string>(row[0]));
        return names;
    }
};

// Column names in bind order; "*" marks an upper-case code, "~" a local column.
inline std::string Layout(const SqlRecord& record, const SqlAddOnFieldsColumn* set = nullptr) {
    std::string text;
    for (const auto& c : record.GetColumns()) {
        if (set && c.addOn != set) continue;
        if (!text.empty()) text += ' ';
        text += c.name + (c.obj->IsUpperCase() ? "*" : "") + (c.local ? "~" : "");
    }
    return text;
}

}  // namespace purchasetest
