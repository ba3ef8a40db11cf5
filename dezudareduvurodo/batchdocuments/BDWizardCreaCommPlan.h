#pragma once
// The commercial plan wizard: the discount lines of one kind (invoice, administrative or
// commercial) that a supplier grants for a fiscal year are written in one pass on many items.
// The user picks year, supplier, validity and kind, and whether to create or modify the
// year's plan or copy the year before's; chooses the items; selects among the items the
// supplier supplies those that share one plan; edits that plan; and on finish every selected
// item's lines of the kind are replaced by the edited ones, all items or none.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "dezudareduvurodo/batchdocuments/DiscountsArray.h"
#include "erp/items/DMultiSelectionItems.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/RowsAsRead.h"

class SqlTable;
struct CRuntimeClass;

namespace erp {
class HKLCompanyFiscalYears;
class HKLCustSupp;
}  // namespace erp
namespace tradetables {
class TItemDiscountLines;
}  // namespace tradetables

namespace tradebatches {

class DBTCommPlanDetail;
class DBTGenericDiscount;

class TB_EXPORT BDWizardCreaCommPlan : public erp::DMultiSelectionItems {
    DECLARE_DYNCREATE(BDWizardCreaCommPlan)
public:
    BDWizardCreaCommPlan();
    ~BDWizardCreaCommPlan() override;

    enum Kind { kInvoice = 0, kAdmin = 1, kComm = 2 };

    bool ChecksTabMain();
    bool CheckChooseItemsPage();
    // Page 2's Back: what the later pages were built from is dropped.
    void ResetChoices();
    bool LoadItemsList();
    // An item's plan of one kind for a year: the discount string of its lines not disabled,
    // whatever their dates, in line order; their descriptions and dates run together; the lines.
    struct ItemPlan {
        std::string plan;
        std::string otherDescription;
        DiscountsArray lines;
    };
    // The plans of every item the supplier has lines of the kind for in the year, by item: one
    // query for all of them.
    std::map<std::string, ItemPlan> LoadDiscounts(Kind kind, const DataStr& supplier, int year,
                                                  bool withDescriptions);
    // The items (their codes in upper case) the host's item-supplier table has a row of the
    // supplier for; so are the keys of the plans.
    std::set<std::string> QueryItemsSupp(const DataStr& supplier);
    void CreateProgressivo();
    bool ChecksSameCommPlan();
    bool ChecksSameOldCommPlan();
    // Page 3's Next in either mode; fills the editor when the selection holds one plan.
    bool ChecksItemsList();
    void LoadGenericDiscount();
    void LoadOtherDescription();
    bool CheckCommPlan();
    // The finish: the check of the editor, then the rewrite; false when nothing was written.
    bool EseguiDezudAreduvurodo();
    void OnSelDesel();
    void SetBitmapSelDesel();
    void OnAllTheItemsChanged();
    void DisableControlsForBatch();
    bool IsDone() const { return m_bDone; }

    Kind GetKind() const;
    DBTCommPlanDetail* GetItemsList() const { return m_pItemsList.get(); }
    DBTGenericDiscount* GetEditor() const { return m_pEditor.get(); }
    erp::HKLCustSupp* GetHKLSupplier() const { return m_pHKLSupplier; }
    erp::HKLCompanyFiscalYears* GetHKLYears() const { return m_pHKLYears; }
    const std::string& GetReferencePlan() const { return m_ReferencePlan; }
    bool GetSelectionToggle() const { return m_bSelection; }

    DataInt FiscalYear;
    DataStr Supplier;
    DataDate Startingdate;
    DataDate Endingdate;
    DataBool InvoiceDiscount;
    DataBool AdminDiscount;
    DataBool CommDiscount;
    DataBool ModifyDiscount;
    DataBool CopyDiscount;

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    void OnBatchExecute() override;

private:
    static const CRuntimeClass* LinesClass(Kind kind);
    // Replaces the item's lines of the kind with the editor's rows.
    void AddNewDiscount(Kind kind, const DataStr& item, const DataStr& supplier, int year);
    bool AnySelected() const;
    bool ModifyDiscountLines();
    void Refuse(const std::string& text, int type);
    void ShowMessages();
    // The item-list row whose plan is the reference; -1 for none.
    int ReferenceRow(bool copy) const;

    std::unique_ptr<DBTCommPlanDetail> m_pItemsList;
    std::unique_ptr<DBTGenericDiscount> m_pEditor;
    std::array<std::unique_ptr<tradetables::TItemDiscountLines>, 3> m_Lines;
    std::array<std::unique_ptr<SqlTable>, 3> m_LineTables;
    erp::HKLCustSupp* m_pHKLSupplier = nullptr;
    erp::HKLCompanyFiscalYears* m_pHKLYears = nullptr;
    std::string m_ReferencePlan;
    std::string m_ReferenceOtherDescription;
    int m_nReferenceRow = -1;
    DiscountsArray m_CurrentLines;
    DiscountsArray m_PreviousLines;
    // Every line of the kind, supplier and year as the item list showed them, by item: the
    // finish rewrites an item's lines only while no other user changed them since.
    RowsAsRead m_LinesRead;
    // The supplier's item pairs as listed: a plan line is written only for a pair still there.
    RowsAsRead m_PairsRead;
    bool m_bSelection = true;
    bool m_bDone = false;
};

}  // namespace tradebatches
