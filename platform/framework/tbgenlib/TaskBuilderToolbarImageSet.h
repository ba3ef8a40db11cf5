#pragma once
// The images of a toolbar button, as bitmap resources of one library: the large and small
// picture of the button's normal state and of its second (pressed or checked) state, then
// the large and small picture of a third (disabled) state, 0 where the library has none,
// which the toolbar then derives from the normal pictures. With `transparent` the colour of
// each picture's top-left pixel shows the toolbar through.
#include <array>
#include <span>
#include <string>

#include "tbgenlib/WinDefs.h"

class TaskBuilderToolbarImageSet {
public:
    enum Slot {
        NORMAL_LARGE,
        NORMAL_SMALL,
        SECOND_LARGE,
        SECOND_SMALL,
        DISABLED_LARGE,
        DISABLED_SMALL,
        SLOT_COUNT
    };

    TaskBuilderToolbarImageSet(const char* libraryNamespace, UINT normalLarge, UINT normalSmall,
                               UINT secondLarge, UINT secondSmall, UINT disabledLarge,
                               UINT disabledSmall, bool transparent);

    // The library namespace without "Library." (as a button names its images).
    const std::string& GetNamespace() const { return m_Namespace; }
    UINT GetImageId(Slot slot) const { return slot < SLOT_COUNT ? m_Ids[slot] : 0; }
    bool IsTransparent() const { return m_bTransparent; }
    // The bitmap of a slot from its library's resources; empty for an id of 0 or a library
    // not loaded.
    std::span<const unsigned char> GetBitmap(Slot slot) const;

private:
    std::string m_Namespace;
    std::array<UINT, SLOT_COUNT> m_Ids;
    bool m_bTransparent;
};
