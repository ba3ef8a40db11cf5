#pragma once
// The commercial plan on the lines of a host document: the one body of the discount hooks of
// the purchase documents, the returns to supplier and the purchase orders. Each hook library
// derives its own client document and says where its document keeps what the plan needs: the
// lines, the supplier and date of the header, the line's columns and the administrative row.
//
// A line gets its invoice, administrative and commercial strings from the supplier's plan of
// the fiscal year of the document's date when it gets an item or a new type, on a
// recalculation, and after lines were loaded from other documents. They follow the supplier and
// the date the document holds: on a change of supplier and on every save, a string nobody typed
// is the plan's again, so a document moved to another supplier or date is what entering it so
// would give; a string typed in the pop-up stays. When another client
// document has set the line's net value and fires "OnCalculateCustomNetGoods", the strings
// become three amounts per unit: the invoice and administrative ones lower the net value, the
// commercial one does not; the price and the line amount follow.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"
#include "tbges/CClientDoc.h"

class CBodyEdit;
class DataEnum;
class DataLng;
class DataMon;
class DataQty;
class DBTSlaveBuffered;
class SqlRecord;

namespace tradetables {
class TAdminDiscountTotals;
class TDiscountLines;
class TPianoLineAddOn;
class TPlanDiscountsTypedAddOn;
}  // namespace tradetables

namespace erp {
class CInvoiceDoc;
class ConversionsUoM;
class TRItemSuppliers;
}  // namespace erp

namespace tradeparts {

class DBTAdminDiscounts;
class DBTDiscountRows;
class ItemPlanQuery;
class PlanLinesQuery;

// The stored type of purchase or sale (enumeration 56, item 3) of lines the plan leaves alone.
constexpr DWORD kNoPlanLineType = 56u * 65536u + 3u;

class TB_EXPORT PlanDiscountHook : public CClientDoc {
    DECLARE_DYNAMIC(PlanDiscountHook)
public:
    // A host grid of the document's lines that shows the plan's columns: the one of that class
    // name, on a document of `documentClass` (null: on any); the amounts are shown by
    // `amountControl`, in the "CalicoreDoubleFmt" format when `formattedAmounts`.
    struct LinesGrid {
        const char* name;
        const CRuntimeClass* documentClass;
        const CRuntimeClass* amountControl;
        bool formattedAmounts;
    };

    // What is not the same on the hooks: the host's controls and commands a hook listens to,
    // and what it adds to the document's windows.
    struct Settings {
        UINT supplier;
        std::vector<UINT> items;
        std::vector<UINT> lineTypes;
        UINT recalculation;
        // Sent when a procedure has loaded lines from other documents.
        std::vector<UINT> linesLoaded;
        // The administrative-discount tab: its controls, its dialog for the tab manager of that
        // name, with the host's placement argument.
        AdminDiscountIds settlement;
        UINT adminTab;
        const CRuntimeClass* adminTabClass;
        const char* tabManager;
        int tabPlacement;
        // The columns of the strings and their amounts, on the grids that show them.
        PlanDiscountColumnIds columns;
        std::vector<LinesGrid> linesGrids;
        // The pop-up's view and controls.
        const CRuntimeClass* popup;
        PopupIds popupIds;
    };

    // The supplier and the date of the document's header, null while it has none.
    struct Header {
        const DataStr* supplier = nullptr;
        const DataDate* date = nullptr;
    };

    // Where a line keeps what the plan reads and writes; `plan` or `net` is null when the line
    // lacks that extra column set.
    struct Line {
        tradetables::TPianoLineAddOn* plan = nullptr;
        // Which of the strings a person typed; null without that set.
        tradetables::TPlanDiscountsTypedAddOn* typed = nullptr;
        DataMon* netGoods = nullptr;
        DataMon* price = nullptr;
        const DataStr* item = nullptr;
        const DataStr* itemText = nullptr;
        const DataQty* qty = nullptr;
        // The unit the line's quantity and values are in.
        const DataStr* uom = nullptr;
        DataMon* amount = nullptr;
        const DataEnum* type = nullptr;
        // Whether the line was loaded from another document.
        bool hasOrigin = false;
    };

    bool OnAttachData() override;
    void Customize() override;
    void CustomizeBodyEdit(CBodyEdit* bodyEdit) override;
    bool OnBeforeOkTransaction() override;
    bool OnValueTyped(CParsedCtrl* control, DataObj* value) override;

    // The line's three strings from the plan; nothing on a line without the plan's columns or
    // of the excluded type.
    void DoItemChanged(SqlRecord* line);
    // The event handler: the line's amounts, net value, price and amount from its strings.
    void OnCalculateCustomNetGoods(SqlRecord* line);
    // What the string takes off the value, in cascade or flat, the value being that of one
    // line unit holding `baseUnits()` of the item's base unit: a plan's amount is per base unit
    // (asked only of a string that holds an amount). A line's edits apply its three strings
    // again and again: each is read into its tokens once.
    double CalculateLineDiscount(const DataStr& discounts, double value, bool cascade,
                                 const std::function<double()>& baseUnits);
    // The document's administrative total, under the settlement its row names.
    void CalculateTotalAdmin();
    // The settlement from the supplier's plan row, then the total.
    void DoSupplierChanged();
    // Whether the working item takes no item-level discounts from the document's supplier.
    bool IsDisabled();

    // Plan loaders: append the valid lines of one kind to the working string.
    void LoadInvoiceDiscountFromItem();
    void LoadAdminDiscountFromItem();
    bool LoadCommercialDiscountFromItem();
    void LoadCommercialDiscountFromSupplier();

    // The pop-up of one string of the current line; nothing in browse mode, without a current
    // line or on a line that takes no plan.
    void DoModifyInvoiceDiscount();
    void DoModifyAdminDiscount();
    void DoModifyCommDiscount();
    bool OnDblClick(UINT columnId) override;
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    // The working string into the rows block.
    void LoadFromStrDiscounts();

    const DataStr& GetWorkingString() const { return m_StrDiscounts; }
    DataStr& GetStrDiscounts() { return m_StrDiscounts; }
    DataStr& GetItemText() { return m_ItemText; }
    const std::string& GetPopupTitle() const { return m_Title; }
    DBTDiscountRows* GetRowsBlock() const { return m_pRows.get(); }

protected:
    explicit PlanDiscountHook(const Settings& settings);
    ~PlanDiscountHook() override;

    virtual DBTSlaveBuffered* GetLines() const = 0;
    virtual Line Describe(SqlRecord* line) const = 0;
    virtual Header DescribeHeader() const = 0;
    // The library's own block of the administrative row, attached as the document's slave.
    virtual DBTAdminDiscounts* CreateAdminBlock() = 0;
    // The library's own event manager, mapping "OnCalculateCustomNetGoods" to this document.
    virtual CEventManager* CreateEventManager() = 0;
    // The library's own pop-up rows block.
    virtual DBTDiscountRows* CreateRowsBlock() = 0;

    DataStr GetSupplier() const;
    DataDate GetDocumentDate() const;
    // The document's administrative row, null when its block holds none.
    tradetables::TAdminDiscountTotals* GetAdminRow() const;
    const CRuntimeClass* GetPopupClass() const { return m_Settings.popup; }
    // The pop-up open on the document, if any.
    CAbstractFormView* GetCurrentView() const;

    void OnItemChanged();
    void OnPurchaseTypeChanged();
    void OnSupplierChanged();
    void OnInvoiceChanged();
    void OnCreditNoteChanged();
    void OnRicalcolo();
    void RicalcoloPerImportazione();
    void OnStrDiscountChanged();
    void OnUpdateDiscount();
    // Whether a loaded line may take the plan again: one that came from no other document.
    bool CambiaScontoOriginale(SqlRecord* line) const;

    SqlRecord* GetCurrentLine() const;
    double QuantityOf(const Line& line) const;
    // The item's base units in one unit of the line: 1 in the base unit, and in a unit that
    // does not convert (its amounts are taken as they stand).
    double BaseUnitsOf(const Line& line);
    // The three strings of a line that takes the plan, none of them typed any more.
    void FillStrings(const Line& line);
    // The strings nobody typed of a line that takes the plan and came from no other document,
    // those of the plan under the document's supplier and date; whether one changed.
    bool FollowPlan(const Line& line);
    // The strings nobody typed of a line that takes the plan, the plan's; whether one changed.
    bool TakePlan(const Line& line);
    // Whether a person typed the line's strings: none of them, or the one of `column` too.
    void ClearTyped(const Line& line);
    void MarkTyped(const Line& line, UINT column);
    // The settlement from the supplier's plan row, then the total; a new supplier without a
    // row settles nothing, while on a recalculation the settlement stays as it was.
    void TakeSettlement(bool newSupplier);
    // Every line's strings follow the plan; the values of the lines whose strings changed
    // follow them.
    void FollowPlanOnLines();

    DataStr m_StrDiscounts;
    DataStr m_Item;
    DataBool m_InvoiceCascade;
    DataBool m_AdminCascade;
    DataBool m_CommCascade;
    DataStr m_ItemText;
    UINT m_nEditedColumn = 0;
    std::string m_Title;

private:
    // The save's refusal of the first line that cannot be stored, naming it.
    bool CheckLines();
    // Empty when the line may be stored; else why not.
    std::string CheckLine(const Line& line) const;
    // False, with the refusal in the messages, when a pop-up row holds what the plan may not.
    bool RefuseRow(const tradetables::TDiscountLines& row);
    // Opens the pop-up on the string of `column` of the current line.
    void DoModifyDiscount(UINT column, const char* title);
    DataStr* StringOfColumn(const Line& line, UINT column) const;

    Settings m_Settings;
    DBTAdminDiscounts* m_pAdminBlock = nullptr;
    std::unique_ptr<DBTDiscountRows> m_pRows;
    void LoadItem(const CRuntimeClass* linesClass);
    // Appends the lines of the plan table to the working string.
    void AppendPlan(const CRuntimeClass* linesClass, const DataStr& item);

    // The last strings read (a line has three), and their tokens.
    struct ReadString {
        std::string text;
        std::vector<DiscountString::Token> tokens;
    };
    ReadString m_Read[3];
    size_t m_nNextRead = 0;
    // The host document as one whose totals follow a line's amount, if it is one.
    erp::CInvoiceDoc* m_pTotals = nullptr;
    // Prepared once for the document's lines.
    std::map<const CRuntimeClass*, std::unique_ptr<PlanLinesQuery>> m_PlanQueries;
    std::unique_ptr<erp::TRItemSuppliers> m_pItemSuppliers;
    std::unique_ptr<ItemPlanQuery> m_pItemPlan;
    // The units of the last item a line's values were worked out for.
    std::unique_ptr<erp::ConversionsUoM> m_pUnits;
};

}  // namespace tradeparts
