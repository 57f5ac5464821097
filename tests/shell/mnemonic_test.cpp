/*
 * Checks singleMnemonic, which keeps the first lone '&' marker in a caption and drops any later
 * ones, while '&&' pairs and a trailing '&' stay as they are.
 */
#include <gtest/gtest.h>

#include "shell/mnemonic.h"

using namespace lumo;

TEST(Mnemonic, KeepsTheFirstMarkerAndLiteralAmpersands)
{
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {
        {"&Th&oa1t", "&Thoa1t"},
        {"Ti2m nga2&y", "Ti2m nga2&y"},
        {"Hie65n chu7o7ng tri2nh", "Hie65n chu7o7ng tri2nh"},
        {"a&&b&c&d", "a&&b&cd"},
        {"&&x", "&&x"},
        {"&a&&b&c", "&a&&bc"},
        {"x&", "x&"},
        {"&x&", "&x&"},
        {"&", "&"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(singleMnemonic(c.caption), c.shown) << '"' << c.caption << '"';
}
