#include "qvserver/custsuppaddons/SalesChannelTree.h"

#include <array>

namespace hubpartieshooks {

namespace {
constexpr std::array<SalesChannelTree::Range, 2> kChannels{{{0, 2}, {3, 7}}};
constexpr std::array<SalesChannelTree::Range, 8> kSubChannels{
    {{0, 7}, {8, 14}, {15, 21}, {22, 25}, {26, 27}, {28, 28}, {29, 30}, {31, 32}}};
}  // namespace

std::optional<SalesChannelTree::Range> SalesChannelTree::ChannelsOf(WORD macroCanale) {
    if (macroCanale >= kChannels.size()) return std::nullopt;
    return kChannels[macroCanale];
}

std::optional<SalesChannelTree::Range> SalesChannelTree::SubChannelsOf(WORD canale) {
    if (canale >= kSubChannels.size()) return std::nullopt;
    return kSubChannels[canale];
}

}  // namespace hubpartieshooks
