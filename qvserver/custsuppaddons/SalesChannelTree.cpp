/*
 * Holds the ranges as arrays indexed by the parent's item number; an index past the end yields no
 * range.
 */
#include "qvserver/custsuppaddons/SalesChannelTree.h"

#include <array>

namespace hubpartieshooks {

namespace {
// Both ends are included. Together the entries cover channels 0 to 7, one for each entry of the
// next array.
constexpr std::array<SalesChannelTree::Range, 2> kChannelRanges{{{0, 2}, {3, 7}}};
constexpr std::array<SalesChannelTree::Range, 8> kSubChannelRanges{
    {{0, 7}, {8, 14}, {15, 21}, {22, 25}, {26, 27}, {28, 28}, {29, 30}, {31, 32}}};
}  // namespace

std::optional<SalesChannelTree::Range> SalesChannelTree::ChannelsOf(WORD macroCanale) {
    if (macroCanale >= kChannelRanges.size()) return std::nullopt;
    return kChannelRanges[macroCanale];
}

std::optional<SalesChannelTree::Range> SalesChannelTree::SubChannelsOf(WORD canale) {
    if (canale >= kSubChannelRanges.size()) return std::nullopt;
    return kSubChannelRanges[canale];
}

}  // namespace hubpartieshooks
