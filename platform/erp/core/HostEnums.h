#pragma once
// Stored values of the host enumerations that the host records default to.
#include "tbgeneric/DataEnum.h"

namespace erp::enums {

inline constexpr DWORD CustSuppCustomer = DataEnum::MakeValue(49, 0);
inline constexpr DWORD CustSuppSupplier = DataEnum::MakeValue(49, 1);
inline constexpr DWORD SaleDocDeliveryNote = DataEnum::MakeValue(52, 1);
inline constexpr DWORD SpecificatorCustomer = DataEnum::MakeValue(103, 0);
inline constexpr DWORD SpecificatorSupplier = DataEnum::MakeValue(103, 1);
// An inventory reason's action on a quantity: item 0 leaves it as it is.
inline constexpr DWORD InventoryActionNone = DataEnum::MakeValue(96, 0);
// The other actions: the quantity grows by the line's, shrinks by it, or is moved so that
// the storage's balance becomes 0.
inline constexpr DWORD InventoryActionIncrease = DataEnum::MakeValue(96, 1);
inline constexpr DWORD InventoryActionDecrease = DataEnum::MakeValue(96, 2);
inline constexpr DWORD InventoryActionReset = DataEnum::MakeValue(96, 3);
// Whether an inventory entry's customer/supplier is a customer or a supplier.
inline constexpr DWORD InventoryCustSuppCustomer = DataEnum::MakeValue(93, 0);
inline constexpr DWORD InventoryCustSuppSupplier = DataEnum::MakeValue(93, 1);
// An inventory reason's kind; item 3 keeps an entry's two further codes as they are.
inline constexpr DWORD InventoryReasonKindDefault = DataEnum::MakeValue(130, 0);

// Sales document types (enumeration 52); the delivery note is above.
inline constexpr DWORD SaleDocInvoice = DataEnum::MakeValue(52, 2);
inline constexpr DWORD SaleDocAccompanyingInvoice = DataEnum::MakeValue(52, 3);
inline constexpr DWORD SaleDocCreditNote = DataEnum::MakeValue(52, 4);
inline constexpr DWORD SaleDocReturnFromCustomer = DataEnum::MakeValue(52, 5);
inline constexpr DWORD SaleDocReceipt = DataEnum::MakeValue(52, 6);
// Goods sent back to a supplier.
inline constexpr DWORD SaleDocReturnToSupplier = DataEnum::MakeValue(52, 9);
// Purchase document types (enumeration 150).
inline constexpr DWORD PurchaseDocBillOfLading = DataEnum::MakeValue(150, 0);
inline constexpr DWORD PurchaseDocInvoice = DataEnum::MakeValue(150, 1);
inline constexpr DWORD PurchaseDocCreditNote = DataEnum::MakeValue(150, 2);
// Supplier nationality classes (enumeration 118).
inline constexpr DWORD SupplierIntraEU = DataEnum::MakeValue(118, 1);
// Sales line types (enumeration 54): only service and goods lines are priced.
inline constexpr DWORD SaleLineNote = DataEnum::MakeValue(54, 0);
inline constexpr DWORD SaleLineReference = DataEnum::MakeValue(54, 1);
inline constexpr DWORD SaleLineService = DataEnum::MakeValue(54, 2);
inline constexpr DWORD SaleLineGoods = DataEnum::MakeValue(54, 3);
inline constexpr DWORD SaleLineDescriptive = DataEnum::MakeValue(54, 4);
// Sale (or purchase) types of a line (enumeration 56): 0 taxable gift, 1 total gift, 3 discount
// in goods, 4 a plain sale.
inline constexpr DWORD SaleTypeTaxableGift = DataEnum::MakeValue(56, 0);
inline constexpr DWORD SaleTypeTotalGift = DataEnum::MakeValue(56, 1);
inline constexpr DWORD SaleTypeDiscountInGoods = DataEnum::MakeValue(56, 3);
inline constexpr DWORD SaleTypeSale = DataEnum::MakeValue(56, 4);
// Sale orders and customer quotations as referenced documents (enumeration 102).
inline constexpr DWORD ReferenceSaleOrder = DataEnum::MakeValue(102, 1);
inline constexpr DWORD ReferenceCustQuota = DataEnum::MakeValue(102, 3);
// Document types of the cross references (enumeration 413); item 0 is no document.
inline constexpr DWORD CrossReferenceNone = DataEnum::MakeValue(413, 0);
// A sales document as a cross reference's origin: a return from customer (14), a delivery note
// (15); as the derived document: a sale invoice (19), an accompanying invoice (20, the
// stand-in's own item), a credit note (21).
inline constexpr DWORD CrossReferenceReturnFromCustomer = DataEnum::MakeValue(413, 14);
inline constexpr DWORD CrossReferenceDeliveryNote = DataEnum::MakeValue(413, 15);
inline constexpr DWORD CrossReferenceInvoice = DataEnum::MakeValue(413, 19);
inline constexpr DWORD CrossReferenceAccompanyingInvoice = DataEnum::MakeValue(413, 20);
inline constexpr DWORD CrossReferenceCreditNote = DataEnum::MakeValue(413, 21);
// A bill of lading summarised into a purchase invoice (the stand-in's own items).
inline constexpr DWORD CrossReferencePurchaseBillOfLading = DataEnum::MakeValue(413, 30);
inline constexpr DWORD CrossReferencePurchaseInvoice = DataEnum::MakeValue(413, 31);

// The kind of a journal-entry line (enumeration 97): a ledger line, or the line of the
// document's customer or supplier.
inline constexpr DWORD JournalLineLedger = DataEnum::MakeValue(97, 0);
inline constexpr DWORD JournalLineCustSupp = DataEnum::MakeValue(97, 1);
// What an amount of a journal-entry line or an instalment is (enumeration 76): ordinary, or
// a duty the document carries (the intra-EU excise).
inline constexpr DWORD AmountOrdinary = DataEnum::MakeValue(76, 0);
inline constexpr DWORD AmountDuty = DataEnum::MakeValue(76, 1);

}  // namespace erp::enums
