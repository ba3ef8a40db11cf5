// ExciseParts: the excise figures that reports and web services call by name. The library
// hands the host no add-on interface; it only registers its namespace while loaded.

#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()
