// ToolbarGlyphs: a resource library, loaded without an add-on interface.
#include "toolbarglyphs/ToolbarGlyphs.h"

#include "tbges/TbLibrary.h"

// Only the library entry is declared, with no add-on interface beside it, so the host loads the
// library but gets no add-on object from it.
TB_LIBRARY_ENTRY()

const TaskBuilderToolbarImageSet IMGSET_CHARGE_SSCC("Calicore.QVServer.ToolbarGlyphs", 28122, 28123,
                                                    28124, 28125, 0, 0, true);
// The ids run large, small, then the second state's large and small; the two zeros leave the
// disabled slots without an image.
const TaskBuilderToolbarImageSet IMGSET_CHARGE_INTERNAL_SSCC("Calicore.QVServer.ToolbarGlyphs",
                                                             28126, 28127, 28128, 28129, 0, 0,
                                                             true);
