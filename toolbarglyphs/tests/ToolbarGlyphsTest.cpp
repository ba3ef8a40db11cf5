// The pallet-label image sets and their bitmaps, and a library the host loads without an
// add-on interface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "host/LibraryLoader.h"
#include "tbgenlib/LibraryBitmaps.h"
#include "testing/ModulesCompany.h"
#include "toolbarglyphs/ToolbarGlyphs.h"

namespace {

using Slot = TaskBuilderToolbarImageSet::Slot;

// The defaults describe no valid image. Compression starts at 1, so a header that could not be
// read also fails the check for 0, the uncompressed form.
struct BitmapInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bits = 0;
    std::uint32_t compression = 1;
};

BitmapInfo Read(std::span<const unsigned char> bmp) {
    BitmapInfo info;
    // A BMP starts with a 14-byte file header and a 40-byte info header, so 54 bytes are needed
    // before the offsets below may be read.
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return info;
    // The fields are copied bytewise because the data need not be aligned for an integer. BMP
    // stores them little-endian, so the plain copy relies on a host of the same byte order.
    std::memcpy(&info.width, bmp.data() + 18, 4);
    std::memcpy(&info.height, bmp.data() + 22, 4);
    std::memcpy(&info.bits, bmp.data() + 28, 2);
    std::memcpy(&info.compression, bmp.data() + 30, 4);
    return info;
}

TEST(ToolbarGlyphs, TheTwoSetsNameThisLibraryAndItsEightBitmaps) {
    const struct {
        const TaskBuilderToolbarImageSet& set;
        unsigned first;
    } sets[] = {{IMGSET_CHARGE_SSCC, 28122}, {IMGSET_CHARGE_INTERNAL_SSCC, 28126}};
    // Indexed by slot: normal large, normal small, second large, second small.
    const int sizes[] = {24, 16, 24, 16};
    for (const auto& s : sets) {
        SCOPED_TRACE(s.first);
        EXPECT_EQ(s.set.GetNamespace(), "Calicore.QVServer.ToolbarGlyphs");
        EXPECT_TRUE(s.set.IsTransparent());
        for (int slot = 0; slot < 4; ++slot) {
            // The ids are consecutive from the first one: slot 3 of the internal set is 28126 + 3
            // = 28129.
            EXPECT_EQ(s.set.GetImageId(Slot(slot)), s.first + slot);
            const BitmapInfo info = Read(s.set.GetBitmap(Slot(slot)));
            EXPECT_EQ(info.width, sizes[slot]);
            EXPECT_EQ(info.height, sizes[slot]);
            EXPECT_EQ(info.bits, 24);
            EXPECT_EQ(info.compression, 0u);
        }
        // An unused slot reports id 0, and asking for its bitmap yields an empty span instead of
        // failing.
        EXPECT_EQ(s.set.GetImageId(Slot::DISABLED_LARGE), 0u);
        EXPECT_EQ(s.set.GetImageId(Slot::DISABLED_SMALL), 0u);
        EXPECT_TRUE(s.set.GetBitmap(Slot::DISABLED_LARGE).empty());
    }
    // The bitmaps are this library's own, found under its namespace in either form.
    EXPECT_FALSE(LibraryBitmaps::Find("Library.Calicore.QVServer.ToolbarGlyphs", 28129).empty());
    // Id 28122 does exist in this library, so the empty result shows that ids are looked up per
    // namespace.
    EXPECT_TRUE(LibraryBitmaps::Find("Library.Calicore.QVServer.Documents", 28122).empty());
    // The second state differs from the normal one.
    const auto normal = IMGSET_CHARGE_SSCC.GetBitmap(Slot::NORMAL_LARGE);
    const auto second = IMGSET_CHARGE_SSCC.GetBitmap(Slot::SECOND_LARGE);
    // Guards against the same picture being stored under both ids, which would leave the button
    // looking the same in either state.
    EXPECT_FALSE(std::equal(normal.begin(), normal.end(), second.begin(), second.end()));
}

TEST(ToolbarGlyphs, TheHostLoadsTheLibraryWithoutAnAddOnInterface) {
    ModulesCompany company("ToolbarGlyphs");
    const auto& libraries = company.GetLoader().GetLibraries();
    ASSERT_FALSE(libraries.empty());
    // The library under test is expected last in the list, after those loaded before it.
    const LoadedLibrary& glyphs = *libraries.back();
    EXPECT_EQ(glyphs.GetName(), "ToolbarGlyphs");
    // With no add-on there is also no database release, reported as 0, and no table registration,
    // reported as an empty optional rather than as false.
    EXPECT_EQ(glyphs.GetAddOn(), nullptr);
    EXPECT_EQ(glyphs.GetDatabaseRelease(), 0);
    EXPECT_FALSE(glyphs.GetTablesRegistered().has_value());
}

}  // namespace
