#pragma once
// How the loan documents attach their lookups: no adding on the fly, and a code typed must
// exist.
#include "tbges/CAbstractFormDoc.h"

namespace lendforms {

template <class Lookup>
Lookup* AttachStrict(CAbstractFormDoc& document) {
    auto* lookup = new Lookup;
    lookup->EnableAddOnFly(false);
    lookup->MustExistData(true);
    document.AttachHotLink(lookup);
    return lookup;
}

}  // namespace lendforms
