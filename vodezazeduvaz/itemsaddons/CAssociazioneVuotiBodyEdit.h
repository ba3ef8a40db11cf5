#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace cratesitemshooks {

// The grid of the associations: the unit, its empty, the empty's description and whether
// the unit is a pallet.
class TB_EXPORT CAssociazioneVuotiBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CAssociazioneVuotiBodyEdit)
public:
    void Customize() override;
};

}  // namespace cratesitemshooks
