#pragma once
// The host's multi-selection of items: a document (a batch or wizard derives from it) whose
// user picks the items to work on, every item or those of some selections: a range of single
// items, a commodity category, a homogeneous category, and two text criteria (the code starts
// with, the description holds). The selections are read when the categories tab manager
// registers them; the item query then takes them as filters.
#include <memory>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"

class SqlTable;

namespace erp {

class TItem;

class DMultiSelectionItems : public CAbstractFormDoc {
    DECLARE_DYNAMIC(DMultiSelectionItems)
public:
    DMultiSelectionItems();
    ~DMultiSelectionItems() override;

    // What the user chose, as registered.
    struct Selections {
        bool items = false;
        DataStr fromItem;
        DataStr toItem;
        bool commodity = false;
        DataStr commodityCtg;
        bool homogeneous = false;
        DataStr homogeneousCtg;
        DataStr codeLike;
        DataStr descriLike;
    };

    // The base's own checks of the choices: a range of items whose start is after its end is
    // refused with a message.
    virtual bool OnCheckChoices();
    // "Tutti" changed: every selection is emptied and locked while it is ticked.
    void BtnAllChanged();
    // Takes the choices on the selections page as the ones the item query uses.
    void RegisterSelections();
    const Selections& GetRegisteredSelections() const { return m_Registered; }

    // The item query over the host's items, in code order.
    void MSI_AllocateTables();
    void MSI_OpenTables();
    void MSI_CloseTables();
    void MSI_DeAllocateTables();
    // Narrows the item query to the registered selections.
    void DefineQueryItems();
    SqlTable* GetItemsTable() const { return m_pItemsTable.get(); }
    TItem* GetItemRec() const { return m_pItemRec.get(); }

    DataBool m_AllItems{true};
    DataBool m_SelItems;
    DataStr m_FromItem;
    DataStr m_ToItem;
    DataBool m_SelCommodity;
    DataStr m_CommodityCtg;
    DataBool m_SelHomogeneous;
    DataStr m_HomogeneousCtg;
    DataStr m_CodeLike;
    DataStr m_DescriLike;

private:
    std::unique_ptr<TItem> m_pItemRec;
    std::unique_ptr<SqlTable> m_pItemsTable;
    Selections m_Registered;
};

}  // namespace erp
