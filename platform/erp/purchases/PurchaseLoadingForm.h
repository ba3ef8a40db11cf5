#pragma once
// What makes a loading form one of the purchase side, whichever host form it is a kind of: the
// supplier is the party whose documents it lists, it lists and loads stored purchase documents,
// and a target it opens itself is a purchase document of the supplier.
#include <string>
#include <vector>

#include "erp/purchases/PurchaseDocsLoadingRoad.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

template <class Form>
class PurchaseLoadingForm : public Form {
public:
    const char* GetPartyName() const override { return "Supplier"; }

    // Copies the lines of the stored purchase document `sourceId` at the end of the target,
    // each naming its source document and line, and tells the target whose lines it got
    // (its loaded document). False, with a message and the target as it was, when the target
    // is not a purchase document or the source is not stored.
    bool LoadPurchaseDoc(long sourceId) {
        int loaded = 0;
        const std::string failure = purchase_loading::LoadPurchaseDocLines(
            this->GetReadOnlySqlSession(), this->GetAttachedDocument(), sourceId, loaded);
        this->LinesLoaded(loaded);
        if (failure.empty()) return true;
        this->Refuse(failure);
        return false;
    }

protected:
    using Form::Form;

    // Whether the form leaves out the documents already summarised into an invoice.
    virtual bool ListsOnlyNotSummarised() const { return false; }

    void ListSourceDocuments() override {
        purchase_loading::ListPurchaseDocs(this->GetReadOnlySqlSession(), this->GetSourceType(),
                                           ListsOnlyNotSummarised(), this->Customer,
                                           this->GetAttachedDocument(), *this->GetDocumentsDBT());
    }
    bool LoadLines(long sourceId) override { return LoadPurchaseDoc(sourceId); }
    DataStr PartyOf(CAbstractFormDoc& target) const override {
        return purchase_loading::SupplierOf(target);
    }
    bool PrepareNewTarget(CAbstractFormDoc* target) override {
        return target && purchase_loading::StartTarget(*target, this->Customer);
    }
    const char* GetTargetIdColumn() const override { return "PurchaseDocId"; }
    std::vector<FDDocumentsLoading::CopiedTable> CopiedTables() const override {
        return {{"ERP_PurchaseDoc", "PurchaseDocId"}, {"ERP_PurchaseDocDetail", "PurchaseDocId"}};
    }
    // A stored target is one of the supplier's.
    bool AcceptStoredTarget(CAbstractFormDoc* target) override {
        if (target && purchase_loading::SupplierOf(*target) == this->Customer) return true;
        this->Refuse("Il documento di destinazione è di un altro fornitore");
        return false;
    }
};

}  // namespace erp
