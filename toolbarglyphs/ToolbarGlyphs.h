#pragma once
// The pallet-label (SSCC) images for toolbar buttons: large and small, normal and second
// state, as bitmaps of this library.
#include "tbgeneric/Export.h"
#include "tbgenlib/TaskBuilderToolbarImageSet.h"

TB_EXPORT extern const TaskBuilderToolbarImageSet IMGSET_CHARGE_SSCC;
TB_EXPORT extern const TaskBuilderToolbarImageSet IMGSET_CHARGE_INTERNAL_SSCC;
