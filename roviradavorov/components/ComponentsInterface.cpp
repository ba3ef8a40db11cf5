// HaulParts: the loading-plan module's automation interfaces. The library has no add-on
// interface: it only registers its namespace while it is loaded.
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()
