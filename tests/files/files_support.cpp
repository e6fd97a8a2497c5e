/*
 * Limits file growth, runs code under another user, moves bytes between files and memory, and
 * builds and reads images through their handles. A file that cannot be opened, a tool that fails
 * or a child that could not do its job comes back as an empty optional, which a test can tell from
 * an empty result. The size limit and signal handler are process-wide state, put back by
 * FileSizeLimit's destructor.
 */
#include "files/files_support.h"

#include <rastrelle/handles.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <csignal>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace files_test {

FileSizeLimit::FileSizeLimit(uint64_t bytes) {
    // The signal is ignored before the limit takes effect, since its default action ends the
    // process. Only the soft limit is lowered; the hard one stays, so an unprivileged process can
    // raise the soft one again.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_soft = limit.rlim_cur;
    limit.rlim_cur = bytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The limit goes back up before the handler does, so no write can meet the low limit with the
    // old handler in place.
    limit.rlim_cur = m_soft;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCouldNotRun = 255;

bool BecomeUnprivileged() {
    if (::geteuid() != 0) return true;
    // The user changes last: once setuid has dropped root, the process may no longer change its
    // groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace

uid_t UnprivilegedUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }
gid_t UnprivilegedGid() { return ::geteuid() == 0 ? kNobody : ::getegid(); }

std::optional<int> RunAsUnprivileged(const std::string& folder, const std::function<int()>& job) {
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // The child leaves through _exit, so it runs none of the exit handlers or stack
        // destructors copied from the parent. Only the low 8 bits of the result survive: 256 would
        // arrive as 0.
        const bool ready = BecomeUnprivileged() && ::access(folder.c_str(), W_OK | X_OK) == 0;
        ::_exit(ready ? job() & 0xFF : kCouldNotRun);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCouldNotRun)
        return std::nullopt;
    return WEXITSTATUS(status);
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (const wchar_t unit : text) narrow += unit < 0x80 ? static_cast<char>(unit) : '?';
    return narrow;
}

std::optional<Bytes> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

bool Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::string DataFile(const std::string& name) { return std::string(RASTRELLE_TEST_DATA) + "/files/" + name; }

void HandleDeleter::operator()(void* handle) const { DIDestroy(handle); }

Handle NewImage() { return Handle(DICreate()); }

Handle PatternImage(int width, int height, int bitCount, uint8_t seed) {
    Handle image = NewImage();
    EXPECT_EQ(DISetContent(image.get(), width, height, bitCount), 1);
    unsigned char* bits = DIGetBits(image.get());
    // The sum wraps at 256: with seed 99, byte 156 holds 255 and byte 157 holds 0.
    for (int i = 0; i < DIGetDataSize(image.get()); ++i) bits[i] = static_cast<uint8_t>(seed + i);
    return image;
}

Bytes PixelsOf(void* handle) {
    const unsigned char* bits = DIGetBits(handle);
    return bits ? Bytes(bits, bits + DIGetDataSize(handle)) : Bytes();
}

const uint8_t* PixelFromTop(void* handle, int x, int y) {
    // Rows are stored bottom-up, so in a 16-row image y = 0 is row 15.
    const int row = DIGetHeight(handle) - 1 - y;
    return DIGetBits(handle) + static_cast<ptrdiff_t>(row) * DIGetPitch(handle) + 4 * x;
}

// Adding 127 turns truncation into rounding: 100 at alpha 130 gives 13127 / 255 = 51, where 13000
// / 255 would give 50.
uint8_t Premultiply(uint8_t colour, uint8_t alpha) { return static_cast<uint8_t>((colour * alpha + 127) / 255); }

std::optional<Bytes> RunTool(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    Bytes output;
    unsigned char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.insert(output.end(), chunk, chunk + got);
    if (::pclose(pipe) != 0) return std::nullopt;
    return output;
}

bool HaveTool(const std::string& program) { return ::access(program.c_str(), X_OK) == 0; }

}  // namespace files_test

namespace files_test {

std::optional<Bytes> ImageMagickRgba(const std::string& path) {
    if (!HaveTool(kImageMagick)) return std::nullopt;
    // The quotes keep the shell from taking [0] as a pattern.
    return RunTool(std::string(kImageMagick) + " '" + path + "[0]' -depth 8 rgba:- 2>/dev/null");
}

}  // namespace files_test
