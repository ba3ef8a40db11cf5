/*
 * Sets up a row that lists the products of one installed plant and gives access to them by number.
 * The twelve products are separate columns, so GetProduct maps a number to the matching field,
 * which lets callers loop over them.
 */
#include "rizezudu/dbl/TBranchProducts.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TBranchProducts, SqlRecord)

TBranchProducts::TBranchProducts(bool init) : SqlRecord(GetStaticName()) {
    // Only Item is marked upper case; the product codes are not.
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TBranchProducts::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "CustomerBranch", CustomerBranch);
    BindDataObj(i++, "Branch", Branch);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IdNumber", IdNumber);
    BindDataObj(i++, "InstallationDate", InstallationDate);
    BindDataObj(i++, "CessationDate", CessationDate);
    BindDataObj(i++, "Maintenance", Maintenance);
    BindDataObj(i++, "Product1", Product1);
    BindDataObj(i++, "Product2", Product2);
    BindDataObj(i++, "Product3", Product3);
    BindDataObj(i++, "Product4", Product4);
    BindDataObj(i++, "Product5", Product5);
    BindDataObj(i++, "Product6", Product6);
    BindDataObj(i++, "Product7", Product7);
    BindDataObj(i++, "Product8", Product8);
    BindDataObj(i++, "Product9", Product9);
    BindDataObj(i++, "Product10", Product10);
    BindDataObj(i++, "Product11", Product11);
    BindDataObj(i++, "Product12", Product12);
    EndBindData(i);
}

DataStr* TBranchProducts::GetProduct(int n) {
    // Pointers to members, not to fields of one record, so a single static table serves every
    // instance. Its order must follow the product numbers.
    static constexpr DataStr TBranchProducts::*kProducts[] = {
        &TBranchProducts::Product1,  &TBranchProducts::Product2,  &TBranchProducts::Product3,
        &TBranchProducts::Product4,  &TBranchProducts::Product5,  &TBranchProducts::Product6,
        &TBranchProducts::Product7,  &TBranchProducts::Product8,  &TBranchProducts::Product9,
        &TBranchProducts::Product10, &TBranchProducts::Product11, &TBranchProducts::Product12};
    // The check comes before the table is indexed, so 0 and 13 both give null.
    if (n < 1 || n > 12) return nullptr;
    // Numbers start at 1 and the table at 0: n = 3 reads kProducts[2], which is Product3. The
    // result points into this record, so writing through it changes the bound field.
    return &(this->*kProducts[n - 1]);
}

}  // namespace lendtables
