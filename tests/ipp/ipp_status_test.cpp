#include <ipp_core.h>

#include <gtest/gtest.h>

#include <cstring>

// The texts reach a printf-style logger as its format, so none may hold a conversion.
TEST(IppStatusText, NoTextHoldsAPercentSign) {
    for (int code = -10000; code <= 100; ++code) {
        const char* text = ippGetStatusString(code);
        ASSERT_NE(text, nullptr) << code;
        EXPECT_EQ(std::strchr(text, '%'), nullptr) << code << ": " << text;
    }
}

TEST(IppStatusText, NameColonExplanation) {
    EXPECT_STREQ(ippGetStatusString(ippStsSizeErr), "ippStsSizeErr: Wrong value of data size");
    EXPECT_STREQ(ippGetStatusString(ippStsErr), "ippStsErr: Unknown/unspecified error, -2");
    EXPECT_STREQ(ippGetStatusString(-12345), "ippStsUnknownStatusCodeErr: Unknown Status Code");
}
