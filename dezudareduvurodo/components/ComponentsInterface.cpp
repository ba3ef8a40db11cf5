// TradeParts: the commercial plan's shared functions. The library has no add-on interface:
// it registers no table, document or lookup, only its functions called by name.
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()
