/*
 * Captures log lines through a callback to check formatting and the cutting of overlong text.
 */
#include <kxlog.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void Collect(const wchar_t* line, void* context) { static_cast<std::vector<std::wstring>*>(context)->push_back(line); }

TEST(KXLogEx, FormatsOneLinePerCall) {
    std::vector<std::wstring> lines;
    KXLogSetCapture(Collect, &lines);
    KXLogEx(L"input EINVAL");
    KXLogEx(L"IppStatus:%d", -6);
    // Clearing the capture must stop delivery: the next message may not appear in lines, which
    // still holds exactly two entries.
    KXLogSetCapture(nullptr, nullptr);
    KXLogEx(L"after capture: to standard error");
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"input EINVAL", L"IppStatus:-6"}));
}

TEST(KXLogEx, OverlongLinesAreCutNotOverrun) {
    std::vector<std::wstring> lines;
    KXLogSetCapture(Collect, &lines);
    const std::wstring longText(10000, L'x');
    KXLogEx(longText.c_str());
    KXLogSetCapture(nullptr, nullptr);
    ASSERT_EQ(lines.size(), 1u);
    // The exact limit is left open; only a shortened line is required.
    EXPECT_LT(lines[0].size(), longText.size());
}

}  // namespace
