#pragma once
// A company whose host records carry the library's extra column sets, as the library's
// add-on interface attaches them, with the library's scripts at hand.
#include <initializer_list>
#include <utility>
#include <vector>

#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppSupplierOptions.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TItemsPurchaseBarCode.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "qvserver/dbl/TInvEntriesDetailAddOn.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "qvserver/dbl/TItemsPurchaseBarCodeAddOn.h"
#include "qvserver/dbl/TLogisticPurchaseDocAddOn.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/dbl/TSupplierOptAddOn.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "testing/LibraryTablesFixture.h"

namespace emptiestest {

using namespace hubtables;
using ClassPair = std::pair<const CRuntimeClass*, const CRuntimeClass*>;

// Host record class and the set the library attaches to it.
inline const std::vector<ClassPair>& HostSets() {
    static const std::vector<ClassPair> sets = {
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(TSaleDocDetailAddOn)},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(TSaleOrdDetailsAddOn)},
        {RUNTIME_CLASS(erp::TCustQuotasDetail), RUNTIME_CLASS(TCustQuotasDetailAddOn)},
        {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(TAddOnUoMDerivate)},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TAddOnItemsGoodsData)},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TSediCustomerAddOn)},
        {RUNTIME_CLASS(erp::TItemsPriceLists), RUNTIME_CLASS(TItemsPriceListAddOn)},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(TInvEntriesDetailAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TLogisticPurchaseDocAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppSupplierOptions), RUNTIME_CLASS(TSupplierOptAddOn)},
        {RUNTIME_CLASS(erp::TItemsPurchaseBarCode), RUNTIME_CLASS(TItemsPurchaseBarCodeAddOn)},
        {RUNTIME_CLASS(erp::TSaleDocPymtSched), RUNTIME_CLASS(TSaleDocPymtSchedAddOn)},
    };
    return sets;
}

// Attaches by class identity, as the host asks for each record class; `extra` adds pairs of
// the test's own.
inline void AttachHostSets(std::vector<ClassPair> extra = {}) {
    std::vector<ClassPair> pairs = HostSets();
    pairs.insert(pairs.end(), extra.begin(), extra.end());
    AddOnFieldsCatalog::SetProvider([pairs](const CRuntimeClass* cls, CRTAddOnNewFieldsArray& out) {
        for (const auto& [host, set] : pairs)
            if (host == cls)
                out.Add(new CRTAddOnNewFields(set, "", cls,
                                              CTBNamespace("Library.Calicore.QVServer.Dbl")));
    });
}

template <class Set>
Set* SetOf(const SqlRecord& record) {
    return AddOnFieldsOf<Set>(&record);
}

class EmptiesFixture : public LibraryTablesFixture {
protected:
    // Before the derived fixtures build their members, so that their records carry the sets.
    EmptiesFixture() : LibraryTablesFixture("Library.Calicore.QVServer.Dbl") { AttachHostSets(); }
    ~EmptiesFixture() override { AddOnFieldsCatalog::SetProvider(nullptr); }
};

}  // namespace emptiestest
