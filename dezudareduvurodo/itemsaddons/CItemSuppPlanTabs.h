/*
 * Declares a common base for the discount tabs, with one derived tab and one grid class per kind.
 * The base owns the building routine and calls two virtual methods, GetLayout for ids and names
 * and GetLines for the data. A new kind needs both overrides, a grid class and a button command in
 * the client document.
 */
#pragma once
// The three plan tabs of the item-supplier document: each shows the lines of one kind in its
// grid and opens last year's lines of that kind with its button.
#include <string>

#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"

namespace tradeitemshooks {

// Forward declarations are enough here, since the tabs name these types only by reference and
// pointer.
class CDCommPlanItemsSupplier;
class DBTItemPlanLines;

class CItemPlanTabDlg : public CTabDialog {
    DECLARE_DYNAMIC(CItemPlanTabDlg)
public:
    void BuildDataControlLinks() override;

protected:
    // The derived classes fill this by position. Swapping the two UINT fields, or the two text
    // fields, would still compile and silently exchange their values. The pointers are not owned
    // and must refer to static data.
    struct Layout {
        UINT body;
        const CRuntimeClass* bodyEdit;
        const char* bodyName;
        UINT previousYearButton;
        const char* buttonText;
    };
    CItemPlanTabDlg(const std::string& name, UINT dialogId) : CTabDialog(name, dialogId) {}
    virtual Layout GetLayout() const = 0;
    // May return null, in which case nothing is built on the tab.
    virtual DBTItemPlanLines* GetLines(const CDCommPlanItemsSupplier& client) const = 0;
};

class CItemSuppDiscountsTabDlg : public CItemPlanTabDlg {
    DECLARE_DYNCREATE(CItemSuppDiscountsTabDlg)
public:
    CItemSuppDiscountsTabDlg() : CItemPlanTabDlg("ItemSuppDiscounts", IDD_ITEM_SUPP_DISCOUNTS) {}

protected:
    Layout GetLayout() const override;
    DBTItemPlanLines* GetLines(const CDCommPlanItemsSupplier& client) const override;
};

class CItemSuppAdminDiscountsTabDlg : public CItemPlanTabDlg {
    DECLARE_DYNCREATE(CItemSuppAdminDiscountsTabDlg)
public:
    CItemSuppAdminDiscountsTabDlg()
        : CItemPlanTabDlg("ItemSuppAdminDiscounts", IDD_ITEM_SUPP_ADMIN_DISCOUNTS) {}

protected:
    Layout GetLayout() const override;
    DBTItemPlanLines* GetLines(const CDCommPlanItemsSupplier& client) const override;
};

class CItemSuppCommDiscountsTabDlg : public CItemPlanTabDlg {
    DECLARE_DYNCREATE(CItemSuppCommDiscountsTabDlg)
public:
    CItemSuppCommDiscountsTabDlg()
        : CItemPlanTabDlg("ItemSuppCommDiscounts", IDD_ITEM_SUPP_COMM_DISCOUNTS) {}

protected:
    Layout GetLayout() const override;
    DBTItemPlanLines* GetLines(const CDCommPlanItemsSupplier& client) const override;
};

// The three grids differ only in the column ids their Customize passes. They are separate classes
// because Layout names the grid by its runtime class.
class CItemSuppDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemSuppDiscountsBodyEdit)
public:
    void Customize() override;
};

class CItemSuppAdminDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemSuppAdminDiscountsBodyEdit)
public:
    void Customize() override;
};

class CItemSuppCommDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CItemSuppCommDiscountsBodyEdit)
public:
    void Customize() override;
};

}  // namespace tradeitemshooks
