#pragma once
#include "tbgenlib/CSlaveFrame.h"

// The window of a document's auxiliary data: a further view, opened beside the document's own
// window, that edits data kept apart from the document's records.
class AuxDataFrame : public CSlaveFrame {
    DECLARE_DYNCREATE(AuxDataFrame)
public:
};
