/*
 * Asks the provider once per record class and keeps the answer, even an empty one, in process-wide
 * state until another provider is installed.
 */
#include "tboledb/AddOnFieldsCatalog.h"

#include <map>

namespace {
struct State {
    AddOnFieldsCatalog::Provider provider;
    std::map<const CRuntimeClass*, CRTAddOnNewFieldsArray> byClass;
};

State& GetState() {
    static State state;
    return state;
}
}  // namespace

void AddOnFieldsCatalog::SetProvider(Provider provider) {
    GetState().provider = std::move(provider);
    // Ends the life of the arrays For returned earlier, so callers must not hold their references
    // across this.
    GetState().byClass.clear();
}

const CRTAddOnNewFieldsArray& AddOnFieldsCatalog::For(const CRuntimeClass* recordClass) {
    State& state = GetState();
    auto it = state.byClass.find(recordClass);
    if (it != state.byClass.end()) return it->second;
    CRTAddOnNewFieldsArray& sets = state.byClass[recordClass];
    if (state.provider) state.provider(recordClass, sets);
    return sets;
}
