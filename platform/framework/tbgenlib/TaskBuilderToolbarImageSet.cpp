/*
 * Keeps six bitmap ids of one library, in the order of the Slot enum, and looks up a picture's
 * bytes only when asked, so a library registered after the set was built is still found.
 */
#include "tbgenlib/TaskBuilderToolbarImageSet.h"

#include "tbgenlib/LibraryBitmaps.h"

TaskBuilderToolbarImageSet::TaskBuilderToolbarImageSet(const char* libraryNamespace,
                                                       UINT normalLarge, UINT normalSmall,
                                                       UINT secondLarge, UINT secondSmall,
                                                       UINT disabledLarge, UINT disabledSmall,
                                                       bool transparent)
    : m_Namespace(libraryNamespace ? libraryNamespace : ""),
      m_Ids{normalLarge, normalSmall, secondLarge, secondSmall, disabledLarge, disabledSmall},
      m_bTransparent(transparent) {}

std::span<const unsigned char> TaskBuilderToolbarImageSet::GetBitmap(Slot slot) const {
    const UINT id = GetImageId(slot);
    // GetImageId gives 0 for a slot out of range too.
    if (id == 0) return {};
    return LibraryBitmaps::Find(m_Namespace, id);
}
