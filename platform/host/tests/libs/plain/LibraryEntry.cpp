// A library with a start-up but without "_TaskBuilderAddOn_", as six of the system's are.
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()
