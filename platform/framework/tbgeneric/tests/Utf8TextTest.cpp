#include <gtest/gtest.h>

#include <string>

#include "tbgeneric/Utf8Text.h"

namespace {

TEST(Utf8TextTest, ABytePastAsciiIsFoundWhereverItFalls) {
    EXPECT_TRUE(Utf8Text::IsAscii(""));
    EXPECT_TRUE(Utf8Text::IsAscii(std::string(21, '\x7f')));
    // Each place of the whole words read at once and of the bytes after the last of them.
    for (std::size_t at = 0; at < 21; ++at) {
        std::string text(21, 'a');
        text[at] = '\x80';
        EXPECT_FALSE(Utf8Text::IsAscii(text)) << "at " << at;
    }
    EXPECT_FALSE(Utf8Text::IsAscii("Città"));
}

}  // namespace
