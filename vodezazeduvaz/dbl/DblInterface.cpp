// CratesTables: purchase empties tables, excise data of items and documents, extra columns
// on host purchase tables.
#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/dbl/HKLAssociazioneVuoti.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TVuotiAcqDaRegistrare.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TTributi.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/VPurchaseVuotiStorage.h"
#include "vodezazeduvaz/dbl/VStorageSuppliers.h"

namespace cratestables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TVodezAzeduvazDefault>(),
        CatalogTable<TAccisaArticolo>(),
        CatalogTable<TAccisaDocumenti>(),
        CatalogTable<TVersamentoAccisa>(),
        CatalogTable<TAnagraficaVuotiAcq>(),
        CatalogTable<TAssociazioneVuotiAcq>(),
        CatalogTable<TDistinteVodezAzeduvaz>(),
        CatalogTable<TDistinteVodezAzeduvazRighe>(),
        CatalogTable<TGrigliaVuotiAcq>(),
        CatalogTable<TGrigliaVuotiAcqDetail>(),
        CatalogTable<TVuotiAcqDaRegistrare>(),
        CatalogTable<TSupplierInformation>(),
        CatalogView<VStorageSuppliers>(),
        CatalogView<VPurchaseVuotiStorage>(),
        CatalogTable<TDocumentiVerbali>(),
        CatalogTable<TTagliContrassegni>(),
        CatalogTable<TTipiContrassegni>(),
        CatalogTable<TTributi>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"VodezAzeduvaz", RUNTIME_CLASS(HKLVodezAzeduvaz)},
        {"ItemPalletsAcq", RUNTIME_CLASS(HKLItemPalletsAcq)},
        {"AssociazioneVuoti", RUNTIME_CLASS(HKLAssociazioneVuoti)},
        {"DocumentiVerbali", RUNTIME_CLASS(HKLDocumentiVerbali)},
        {"TagliContrassegni", RUNTIME_CLASS(HKLTagliContrassegni)},
        {"TipiContrassegni", RUNTIME_CLASS(HKLTipiContrassegni)},
        {"Tributi", RUNTIME_CLASS(HKLTributi)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TPurchaseDocDetailAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), RUNTIME_CLASS(TPurchaseOrdDetailsAddOn)},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TPurchaseAddOnItemsGoodsData)},
        {RUNTIME_CLASS(erp::TPurchaseDocPymtSched), RUNTIME_CLASS(TPurchaseDocPymtSchedAddOn)},
    };
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : TableLibraryInterface({CatalogEntries, HotLinks, AddOnFields, 16}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace cratestables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratestables::AddOnInterface)
