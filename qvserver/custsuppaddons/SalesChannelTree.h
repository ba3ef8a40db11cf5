#pragma once
// The fixed tree of the sales channels: each macro channel (enumeration 7018) owns a range
// of channels (7019), each channel a range of sub-channels (7020). Items are enumeration
// items; a level outside the tree owns no range and restricts nothing below it.
#include <optional>

#include "tbgeneric/Types.h"

namespace hubpartieshooks {

class SalesChannelTree {
public:
    struct Range {
        WORD first;
        WORD last;
        bool Holds(WORD item) const { return item >= first && item <= last; }
    };

    static constexpr WORD kMacroCanaleTag = 7018;
    static constexpr WORD kCanaleTag = 7019;
    static constexpr WORD kSubCanaleTag = 7020;

    static std::optional<Range> ChannelsOf(WORD macroCanale);
    static std::optional<Range> SubChannelsOf(WORD canale);
};

}  // namespace hubpartieshooks
