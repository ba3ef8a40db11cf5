#pragma once
// Small shared pieces of the plan batches' forms.
#include <initializer_list>

#include "tbgeneric/DataBool.h"

class CBaseDocument;

namespace tradebatches {

// One choice of a group of radio buttons: the others go off; a choice taken back falls on
// the group's first.
void ChooseRadio(DataBool& chosen, std::initializer_list<DataBool*> group);

// The document's message list shown as the user sees it, unless it runs without a window; the
// list keeps its messages so that a caller can read them.
void ShowMessagesOf(CBaseDocument& document);

}  // namespace tradebatches
