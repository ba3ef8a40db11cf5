// PactParts: the automation interface of the advertising-material movement. The library
// hands the host no add-on interface; it only registers its namespace while loaded.

#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()
