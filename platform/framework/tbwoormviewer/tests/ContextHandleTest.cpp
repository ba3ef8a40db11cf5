// Handles of context objects: only a registered object of the expected class is reached.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tbges/CApplicationErrorException.h"
#include "tbges/ContextHandle.h"

namespace {

class CHandleDoc : public CObject {
    DECLARE_DYNAMIC(CHandleDoc)
};
IMPLEMENT_DYNAMIC(CHandleDoc, CObject)

class CHandleState : public CObject {
    // A sibling of CHandleDoc, not derived from it, so its handle is live yet of the wrong class.
    DECLARE_DYNAMIC(CHandleState)
};
IMPLEMENT_DYNAMIC(CHandleState, CObject)

std::string ErrorOf(TbHandle handle) {
    try {
        // The result is dropped: only whether the call throws, and with which text, matters here.
        AfxResolveContext<CHandleDoc>(handle, "CDGrigliaVuoti");
    } catch (const CApplicationErrorException& e) {
        return e.GetText();
    }
    return "resolved";
}

// Every refusal gives the same message, whether the handle is missing, stale, forged or of another
// class.
TEST(ContextHandleTest, OnlyALiveObjectOfTheClassIsReached) {
    CHandleDoc doc;
    CHandleState state;
    CContextRegistration docHandle(&doc);
    CContextRegistration stateHandle(&state);
    EXPECT_EQ(AfxResolveContext<CHandleDoc>(docHandle.GetHandle(), "CDGrigliaVuoti"), &doc);

    TbHandle stale = 0;
    {
        CHandleDoc gone;
        CContextRegistration goneHandle(&gone);
        // Kept beyond the scope, in which both the object and its registration end.
        stale = goneHandle.GetHandle();
    }
    // The slot of the stale handle is taken again: its old handle must stay refused.
    CHandleDoc reused;
    CContextRegistration reusedHandle(&reused);
    // The low 32 bits hold the slot. If the slot were not reused, the stale case below would prove
    // nothing about reuse, so the test stops here.
    ASSERT_EQ(static_cast<std::uint32_t>(reusedHandle.GetHandle()),
              static_cast<std::uint32_t>(stale));

    // The last two handles are made up by arithmetic. Adding 1 << 32 to a live handle keeps its
    // slot and changes only the upper half, so a right slot alone must not be enough.
    const struct {
        const char* what;
        TbHandle handle;
    } refused[] = {
        {"no handle", 0},
        {"stale", stale},
        {"foreign class", stateHandle.GetHandle()},
        {"forged slot", (TbHandle(1) << 32) | 0x7fffffff},
        {"next generation", docHandle.GetHandle() + (TbHandle(1) << 32)},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ErrorOf(c.handle), "Invalid context object: CDGrigliaVuoti") << c.what;
    EXPECT_EQ(ErrorOf(reusedHandle.GetHandle()), "resolved");
}

}  // namespace
