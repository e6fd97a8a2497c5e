/*
 * Checks the status texts and the allocators. The sweep over status codes wants a non-null text
 * without a percent sign for each one, known or not. The allocators are checked for row step,
 * alignment and a null result on sizes they can't serve, and blocks go back through a free
 * function of another family.
 */
#include <ipp_core.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

TEST(IppStatusString, NameColonText) {
    EXPECT_STREQ(ippGetStatusString(ippStsSizeErr), "ippStsSizeErr: Wrong value of data size");
    EXPECT_STREQ(ippGetStatusString(ippStsNullPtrErr), "ippStsNullPtrErr: Null pointer error");
    EXPECT_STREQ(ippGetStatusString(ippStsStepErr), "ippStsStepErr: Step value is not valid");
    EXPECT_STREQ(ippGetStatusString(ippStsNoErr), "ippStsNoErr: No error, it's OK");
    EXPECT_STREQ(ippGetStatusString(12345), "ippStsUnknownStatusCodeErr: Unknown Status Code");
}

// Status texts reach the logger as its format string, so none may hold a conversion.
TEST(IppStatusString, EveryTextIsNonNullAndFreeOfPercent) {
    for (int code = -10000; code <= 100; ++code) {
        const char* text = ippGetStatusString(code);
        // A null text must end the test here, because strchr and std::string below would read
        // through it.
        ASSERT_NE(text, nullptr) << code;
        EXPECT_EQ(std::strchr(text, '%'), nullptr) << code << ": " << text;
        EXPECT_EQ(std::string(text).rfind("ippSts", 0), 0u) << code;
    }
}

TEST(IppAllocators, AlignedPaddedAndInterchangeable) {
    EXPECT_EQ(ippStaticInit(), ippStsNoErr);
    int step = 0;
    Ipp8u* image = ippiMalloc_8u_C4(17, 3, &step);
    ASSERT_NE(image, nullptr);
    // 17 pixels of 4 bytes take 68 bytes, and the step comes back as 128, the next multiple of 64.
    EXPECT_EQ(step, 128);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(image) % 64, 0u);
    std::memset(image, 1, static_cast<size_t>(step) * 3);
    ippsFree(image);

    EXPECT_EQ(ippiMalloc_8u_C1(0, 3, &step), nullptr);
    EXPECT_EQ(ippiMalloc_8u_C1(3, 3, nullptr), nullptr);
    // 2^30 pixels of 4 bytes need a row of 2^32 bytes, more than an int step can hold.
    EXPECT_EQ(ippiMalloc_8u_C4(1 << 30, 1, &step), nullptr);
    EXPECT_EQ(ippsMalloc_8u(0), nullptr);
    void* block = ippMalloc(10);
    ASSERT_NE(block, nullptr);
    ippiFree(block);
    ippFree(nullptr);
}

}  // namespace
