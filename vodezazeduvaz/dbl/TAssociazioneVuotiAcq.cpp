/*
 * Binds the record that links an item, supplier and unit of measure to a container, with a pallet
 * flag.
 */
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TAssociazioneVuotiAcq, SqlRecord)

TAssociazioneVuotiAcq::TAssociazioneVuotiAcq(bool init) : SqlRecord(GetStaticName()) {
    Empty.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAssociazioneVuotiAcq::BindRecord() {
    // Six columns are numbered in sequence from the base's position p, and EndBindData receives
    // p+6.
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IsPallet", IsPallet);
    EndBindData(i);
}

}  // namespace cratestables
