#pragma once
// Ids of the host sales documents' windows: the ids the libraries attach to (tab managers,
// line grids, the line and header controls their command maps name, tab dialogs, toolbar
// buttons) and the ids the stand-in chose for the rest (from 16400, 14600 and 10000).
// Each line control of the host is a grid column and its twin on the line's detail form,
// which the model does not show: the twins are listed for the libraries' command maps.
#include "tbgenlib/WinDefs.h"

namespace erp::ids {

// Sales documents: header.
inline constexpr UINT SaleDocCustomer = 16123;
inline constexpr UINT SaleDocInventoryReason = 16244;
inline constexpr UINT SaleDocNumber = 16410;
inline constexpr UINT SaleDocDate = 16411;
inline constexpr UINT SaleDocPriceList = 16412;
// The return inventory reason of delivery notes and returns (the loan module's return flag
// follows it).
inline constexpr UINT SaleDocReturnInventoryReason = 16413;
// Deferred invoicing: the document corrects the invoice it is collected into, and the date
// the run may select on instead of the document date (delivery notes and returns).
inline constexpr UINT SaleDocCorrection = 16415;
inline constexpr UINT SaleDocAlternativeDate = 16416;
// The document's storage, which its goods are posted from when its reason names none.
inline constexpr UINT SaleDocStorage = 16417;
inline constexpr UINT SaleDocTabManager = 16582;
// Tabs of the tab manager: the lines first, then shipping and totals, then the other host tabs
// (SaleDocOtherTabs).
inline constexpr UINT SaleDocLinesTab = 6007;
inline constexpr UINT SaleDocShippingTab = 6005;
inline constexpr UINT SaleDocTotalsTab = 6016;
// The instalments tab of the documents that are paid (invoices, credit notes, receipts), its
// grid and the columns a user changes by hand.
inline constexpr UINT SaleDocPymtSchedTab = 6018;
inline constexpr UINT SaleDocPymtSched = 16630;
inline constexpr UINT SaleDocInstalmentNo = 16631;
inline constexpr UINT SaleDocInstalmentDueDate = 16632;
inline constexpr UINT SaleDocInstalmentAmount = 16640;
// The other host tabs, which hold nothing in the stand-in, each with the title it shows.
struct HostTab {
    UINT id;
    const char* title;
};
inline constexpr HostTab SaleDocOtherTabs[] = {{6017, "Tax summary"},
                                               {6014, "Payment"},
                                               {6013, "Accompanying data"},
                                               {6006, "Customer data"},
                                               {6015, "Notes"},
                                               {6033, "Commissions"},
                                               {6039, "Intrastat"},
                                               {6046, "Analytical accounting"},
                                               {4336, "References"},
                                               {6045, "Electronic invoicing"},
                                               {6019, "Advances"},
                                               {6021, "Other data"}};
// Lines grid and its columns.
inline constexpr UINT SaleDocLines = 41969;
inline constexpr UINT SaleLineNumber = 16401;
inline constexpr UINT SaleLineType = 16402;
inline constexpr UINT SaleLineItem = 16169;
inline constexpr UINT SaleLineDescription = 16403;
inline constexpr UINT SaleLineUoM = 16044;
inline constexpr UINT SaleLineQty = 16038;
inline constexpr UINT SaleLineUnitValue = 16060;
inline constexpr UINT SaleLineDiscount = 16030;
inline constexpr UINT SaleLineNetPrice = 16406;
inline constexpr UINT SaleLineAmount = 16407;
inline constexpr UINT SaleLinePacks = 16707;
inline constexpr UINT SaleLinePacksUoM = 16025;
inline constexpr UINT SaleLineLot = 16063;
// The sales document and line a line is collected from (an invoice line of a delivery note).
inline constexpr UINT SaleLineReferenceDocId = 16408;
inline constexpr UINT SaleLineReferenceLine = 16409;
inline constexpr UINT SaleLineSerialNo = 16414;
// The line's share of the final discount (the stand-in's own id).
inline constexpr UINT SaleLineFinalDiscountShare = 16415;
// Shipping and totals tabs.
inline constexpr UINT SaleDocBranch = 16430;
// The command the document sends itself (and its client documents) when the user changes the
// ship-to branch.
inline constexpr UINT SaleDocBranchChanged = 35402;
inline constexpr UINT SaleDocCarrier = 16431;
inline constexpr UINT SaleDocGoodsAmount = 16420;
inline constexpr UINT SaleDocDiscountAmount = 16421;
inline constexpr UINT SaleDocTaxableAmount = 16422;
inline constexpr UINT SaleDocStampsCharges = 16423;
inline constexpr UINT SaleDocCollectionCharges = 16424;
inline constexpr UINT SaleDocPayableAmount = 16425;
// Forms of the accompanying invoice and of the return from customer; the sales documents' own
// toolbar button 33131, and 33135, one of the host's standard buttons (CHostMasterFrame) that
// libraries name with it. They do nothing in the stand-in.
inline constexpr UINT AccompanyingInvoiceForm = 5990;
inline constexpr UINT ReturnFromCustomerForm = 5991;
inline constexpr UINT SaleDocToolbarButtons[] = {33131, 33135};

// The columns of a lines grid, per document.
struct LineColumnIds {
    UINT line, lineType, item, description, uom, qty, unitValue, discount, netPrice, amount, packs,
        packsUoM;
};
// The twins on the line's detail form, and the line's sale type (enumeration 56): grid
// column (sales documents only; orders and quotations have no such column), then detail form.
struct LineDetailIds {
    UINT item, uom, qty, packs, packsUoM, unitValue, discount, saleType, saleTypeDetail;
};
inline constexpr LineColumnIds SaleDocLineColumns{
    SaleLineNumber,   SaleLineType,   SaleLineItem,      SaleLineDescription,
    SaleLineUoM,      SaleLineQty,    SaleLineUnitValue, SaleLineDiscount,
    SaleLineNetPrice, SaleLineAmount, SaleLinePacks,     SaleLinePacksUoM};
inline constexpr LineDetailIds SaleDocLineDetail{16172, 16293, 16026, 16710, 16274,
                                                 16310, 16280, 16028, 16277};

// Sale orders.
inline constexpr UINT SalesOrderNumber = 14601;
inline constexpr UINT SalesOrderDate = 14602;
inline constexpr UINT SalesOrderCustomer = 14603;
inline constexpr UINT SalesOrderTaxableAmount = 14604;
inline constexpr UINT SalesOrderLinesTab = 14605;
inline constexpr UINT SalesOrderTabManager = 14645;
inline constexpr UINT SalesOrderLines = 14950;
inline constexpr UINT SalesOrderShipToBranch = 14646;
inline constexpr UINT SalesOrderArea = 14647;
inline constexpr LineColumnIds SalesOrderLineColumns{14606, 14607, 14949, 14608, 14703, 14888,
                                                     14704, 14707, 14610, 14611, 14652, 14702};
inline constexpr LineDetailIds SalesOrderLineDetail{14948, 14664, 14887, 14655, 14676,
                                                    14679, 14669, 14883, 14671};

// Customer quotations.
inline constexpr UINT CustQuotaNumber = 10001;
inline constexpr UINT CustQuotaDate = 10002;
inline constexpr UINT CustQuotaCustomer = 10003;
inline constexpr UINT CustQuotaTaxableAmount = 10004;
inline constexpr UINT CustQuotaLinesTab = 10005;
inline constexpr UINT CustQuotaTabManager = 10077;
inline constexpr UINT CustQuotaLines = 40257;
inline constexpr LineColumnIds CustQuotaLineColumns{10006, 10007, 10195, 10008, 10088, 10098,
                                                    10093, 10097, 10010, 10011, 10048, 10087};
inline constexpr LineDetailIds CustQuotaLineDetail{10194, 10060, 10099, 10051, 10073,
                                                   10074, 10066, 10169, 10068};

}  // namespace erp::ids
