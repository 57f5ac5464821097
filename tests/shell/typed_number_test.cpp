/*
 * Table tests for the three number readers of shell/typed_number.h. Each row pairs an input text
 * with the expected result, and a failure message quotes the text so the failing row can be found.
 */
#include <gtest/gtest.h>

#include "shell/typed_number.h"

using namespace lumo;

// leadingValue reads the number at the start after any blanks and ignores what follows, so "1 2"
// gives 1. No number, a lone sign, "inf" or "nan" give 0.
TEST(TypedNumber, LeadingNumberReadsTheNumberAtTheStart)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12", 12}, {"  7", 7}, {"05", 5}, {"12abc", 12}, {"-3.5x", -3.5}, {"+4", 4},  {".5", 0.5}, {"1e1", 10},
        {"", 0},    {"   ", 0}, {"x1", 0}, {"-", 0},      {"inf", 0},      {"nan", 0}, {"1 2", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingValue(c.text), c.value) << '"' << c.text << '"';
}

// toInteger16 needs the whole trimmed text to be one number. A half goes to the even neighbour
// (2.5 to 2, 3.5 to 4), and a value outside 16 bits, such as 32768, gives no result.
TEST(TypedNumber, Integer16RoundsHalvesToEvenAndRefusesTheRest)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2007", 2007},
        {" 31 ", 31},
        {"05", 5},
        {"2.5", 2},
        {"3.5", 4},
        {"-1", -1},
        {"32767", 32767},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"5x", std::nullopt},
        {"1 2", std::nullopt},
        {"inf", std::nullopt},
        {"1e9", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInteger16(c.text), c.value) << '"' << c.text << '"';
}

// wholeNumber refuses a fraction, a trailing letter, a lone sign, and a value too big for int such
// as ten nines.
TEST(TypedNumber, WholeNumberTakesDigitsOnly)
{
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"2007", 2007},
        {" 31 ", 31},
        {"-4", -4},
        {"+4", 4},
        {"007", 7},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"Mot", std::nullopt},
        {"12a", std::nullopt},
        {"9999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wholeNumber(c.text), c.value) << '"' << c.text << '"';
}
