// Saving through the codec: round trips per format, straight alpha, refusals without a file.
#include "files/files_support.h"

#include <rastrelle/handles.h>
#include <rastrelle/image_files.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace files_test;

namespace {

// A smooth picture (so that lossy formats keep it closely) with opaque alpha at 32 bits.
Handle SmoothImage(int width, int height, int bitCount) {
    // Callers get an image they own through the handle; the check on the next line is non-fatal,
    // so a failed set-up is reported while the helper carries on.
    Handle image = NewImage();
    EXPECT_EQ(DISetContent(image.get(), width, height, bitCount), 1);
    const int bytes = bitCount / 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The row is asked for at column 0 and the column offset is added here with the
            // image's own pixel size, 3 or 4 bytes, so one loop serves both depths.
            auto* pixel = const_cast<uint8_t*>(PixelFromTop(image.get(), 0, y)) + bytes * x;
            // For a 7 by 5 picture the three channels stay within 40 to 76, 180 to 200 and 90 to
            // 120. At 64 by 64 the casts wrap (x = 36 gives 256, stored as 0), which does no harm
            // there because that test compares no pixels.
            pixel[0] = static_cast<uint8_t>(40 + 6 * x);
            pixel[1] = static_cast<uint8_t>(200 - 5 * y);
            pixel[2] = static_cast<uint8_t>(90 + 3 * (x + y));
            // At 24 bits there is no fourth byte: writing one would land in the next pixel, the
            // row padding or beyond the row.
            if (bytes == 4) pixel[3] = 255;
        }
    }
    return image;
}

// The largest difference between a saved image and its loaded form, alpha 255 expected.
int WorstDifference(void* saved, void* loaded) {
    EXPECT_EQ(DIGetWidth(loaded), DIGetWidth(saved));
    EXPECT_EQ(DIGetHeight(loaded), DIGetHeight(saved));
    EXPECT_EQ(DIGetBitCount(loaded), 32);
    // The checks above don't stop the function, so unequal sizes must leave here, before the loops
    // read pixels the smaller image lacks. 256 is more than two bytes can differ by, so it exceeds
    // every tolerance.
    if (DIGetWidth(loaded) != DIGetWidth(saved) || DIGetHeight(loaded) != DIGetHeight(saved)) return 256;
    const int bytes = DIGetBitCount(saved) / 8;
    int worst = 0;
    for (int y = 0; y < DIGetHeight(saved); ++y) {
        for (int x = 0; x < DIGetWidth(saved); ++x) {
            // The saved side steps by its own 3 or 4 bytes a pixel, while the loaded side is taken
            // as 32-bit.
            const uint8_t* from = PixelFromTop(saved, 0, y) + bytes * x;
            const uint8_t* to = PixelFromTop(loaded, x, y);
            for (int k = 0; k < 3; ++k) worst = std::max(worst, std::abs(from[k] - to[k]));
            // Lost opacity counts like a colour error: a loaded alpha of 250 adds a difference of
            // 5, and with tolerance 0 it must be exactly 255.
            worst = std::max(worst, 255 - to[3]);
        }
    }
    return worst;
}

// Gives null when the file ends at or before the offset, so a test can assert on it before
// indexing.
const uint8_t* FileBytesAt(const Bytes& bytes, size_t at) { return bytes.size() > at ? &bytes[at] : nullptr; }

}  // namespace

TEST(ImageSave, RoundTripsPerFormat) {
    struct Case {
        const wchar_t* mime;
        int bitCount;
        int tolerance;
    };
    // The lossless formats must come back byte for byte, hence tolerance 0; JPEG and GIF are
    // allowed a bounded error per channel.
    const Case cases[] = {
        {L"image/bmp", 24, 0},  {L"image/bmp", 32, 0},  {L"image/png", 24, 0}, {L"image/png", 32, 0},
        {L"image/tiff", 24, 0}, {L"image/tiff", 32, 0}, {L"image/jpeg", 24, 6}, {L"image/jpeg", 32, 6},
        {L"image/gif", 24, 8},  {L"image/gif", 32, 8},  // a palette of colours kept to 5 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Narrow(c.mime) << " " << c.bitCount);
        // A new folder for each case, so the listing at the end can hold only what this save left
        // behind.
        TempFolder folder;
        // The name has no extension, so it gives the loader no hint of the format.
        const std::wstring path = Wide(folder.File("round"));
        Handle saved = SmoothImage(7, 5, c.bitCount);  // odd width: padded 24-bit rows
        ASSERT_EQ(DISaveEx(saved.get(), path.c_str(), c.mime), 1);
        Handle loaded = NewImage();
        ASSERT_EQ(DILoadImage(loaded.get(), path.c_str()), 1);
        EXPECT_LE(WorstDifference(saved.get(), loaded.get()), c.tolerance);
        // Exactly one entry also shows that no temporary file stayed beside the result.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"round"});
    }
}

// The one format written but not read: checked by its header and, where installed, by qpdf.
TEST(ImageSave, PdfPage) {
    TempFolder folder;
    const std::string path = folder.File("page.pdf");
    Handle image = SmoothImage(7, 5, 24);
    ASSERT_EQ(DISaveEx(image.get(), Wide(path).c_str(), L"image/pdf"), 1);
    const Bytes file = ReadFile(path).value();
    // Guards the five-byte range taken on the next line.
    ASSERT_GT(file.size(), 5u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 5), "%PDF-");
    Handle loaded = NewImage();
    // A zero result is the expected outcome here: the loader must turn the PDF down.
    EXPECT_EQ(DILoadImage(loaded.get(), Wide(path).c_str()), 0);
    if (HaveTool("/usr/bin/qpdf")) {
        EXPECT_TRUE(RunTool("/usr/bin/qpdf --check '" + path + "' >/dev/null 2>&1"));
    }
}

// A loaded half-transparent picture holds premultiplied colour; saved again, that colour is
// declared straight, so ImageMagick reads the premultiplied values back as they are.
TEST(ImageSave, StraightAlphaOnSave) {
    Handle image = NewImage();
    ASSERT_EQ(DILoadImage(image.get(), Wide(DataFile("alpha.png")).c_str()), 1);
    TempFolder folder;
    const std::string path = folder.File("again.png");
    ASSERT_EQ(DISaveEx(image.get(), Wide(path).c_str(), L"image/png"), 1);

    Handle reloaded = NewImage();
    ASSERT_EQ(DILoadImage(reloaded.get(), Wide(path).c_str()), 1);
    const std::optional<Bytes> straight = ImageMagickRgba(path);
    int worstReload = 0;
    for (int y = 0; y < DIGetHeight(image.get()); ++y) {
        for (int x = 0; x < DIGetWidth(image.get()); ++x) {
            const uint8_t* bgra = PixelFromTop(image.get(), x, y);
            const uint8_t* again = PixelFromTop(reloaded.get(), x, y);
            // The loader multiplies by alpha once more, because the file declares the colour
            // straight. A colour of 200 at alpha 128 is held as about 100, saved as 100 and
            // reloaded as about 50, so the expected value is the held one premultiplied again.
            for (int k = 0; k < 3; ++k) worstReload = std::max(worstReload, std::abs(again[k] - Premultiply(bgra[k], bgra[3])));
            EXPECT_EQ(again[3], bgra[3]);
            if (!straight) continue;
            // Four bytes a pixel, rows from the top; size_t{1} makes the product size_t before it
            // can overflow an int.
            const uint8_t* rgba = &(*straight)[4 * (size_t{1} * y * DIGetWidth(image.get()) + x)];
            // ImageMagick's bytes are in RGBA order, so red and blue are swapped to compare with
            // BGRA.
            EXPECT_EQ((Bytes{rgba[2], rgba[1], rgba[0], rgba[3]}), (Bytes{bgra[0], bgra[1], bgra[2], bgra[3]}));
        }
    }
    EXPECT_LE(worstReload, 1);
    // The skip comes last so that the reload comparison has already run and can still fail without
    // the tool.
    if (!straight) GTEST_SKIP() << "ImageMagick is not installed: straight values checked through our decoder only";
}

TEST(ImageSave, PngColourTypeFollowsTheDepth) {
    TempFolder folder;
    // 8 bytes of signature, 4 of length, 4 of type, 4 of width, 4 of height and 1 of bit depth
    // come first: 25 in all.
    constexpr size_t kColourTypeOffset = 25;  // in the IHDR chunk, after signature and chunk head
    const std::pair<int, uint8_t> cases[] = {{24, 2}, {32, 6}};  // RGB, RGB with alpha
    for (const auto& [bitCount, colourType] : cases) {
        Handle image = SmoothImage(3, 2, bitCount);
        const std::string path = folder.File("depth.png");
        ASSERT_EQ(DISaveEx(image.get(), Wide(path).c_str(), L"image/png"), 1);
        const Bytes file = ReadFile(path).value();
        ASSERT_TRUE(FileBytesAt(file, kColourTypeOffset));
        EXPECT_EQ(file[kColourTypeOffset], colourType) << bitCount;
    }
}

TEST(ImageSave, RefusalsWriteNoFile) {
    TempFolder folder;
    const std::string existing = folder.File("existing.png");
    WriteFile(existing, {1, 2, 3});
    // Each "/." names the same folder again, so the path still points into it and only its length
    // is unusual.
    std::string tooLong = folder.Path();
    while (tooLong.size() < 2100) tooLong += "/.";
    tooLong += "/long.png";
    const std::wstring path = Wide(folder.File("out"));

    Handle image = SmoothImage(4, 3, 24);
    // Near misses of accepted names: the type must match exactly, with no case folding, no "jpg"
    // alias and no trimming of spaces.
    const std::wstring mimes[] = {L"image/JPEG", L"image/jpg", L"Image/png", L"image/png ", L""};
    for (const std::wstring& mime : mimes) EXPECT_EQ(DISaveEx(image.get(), path.c_str(), mime.c_str()), 0);
    EXPECT_EQ(DISaveEx(image.get(), Wide(existing).c_str(), L"image/jpg"), 0);
    EXPECT_EQ(DISaveEx(nullptr, path.c_str(), L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), nullptr, L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), path.c_str(), nullptr), 0);
    EXPECT_EQ(DISaveEx(image.get(), L"", L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), Wide(tooLong).c_str(), L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), Wide(folder.Path()).c_str(), L"image/png"), 0);
    // Here a regular file stands where a folder is needed; the next case names a folder that
    // doesn't exist, which the save must not create.
    EXPECT_EQ(DISaveEx(image.get(), Wide(existing + "/inner.png").c_str(), L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), Wide(folder.File("missing/out.png")).c_str(), L"image/png"), 0);
    EXPECT_EQ(DISaveEx(image.get(), L"/dev/null", L"image/png"), 0);

    for (const int bitCount : {1, 4, 8, 16}) {
        Handle other = PatternImage(4, 3, bitCount);
        EXPECT_EQ(DISaveEx(other.get(), path.c_str(), L"image/bmp"), 0) << bitCount;
    }
    Handle empty = NewImage();
    EXPECT_EQ(DISaveEx(empty.get(), path.c_str(), L"image/bmp"), 0);
    Handle zeroSized = NewImage();
    // An image of 0 by 0 is accepted as content, yet saving it is refused below.
    ASSERT_EQ(DISetContent(zeroSized.get(), 0, 0, 24), 1);
    EXPECT_EQ(DISaveEx(zeroSized.get(), path.c_str(), L"image/bmp"), 0);

    // One listing covers the refusals above: had any of them created "out" or another file in the
    // folder, it would appear here.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"existing.png"});
    EXPECT_EQ(ReadFile(existing), (Bytes{1, 2, 3}));
}

TEST(ImageSave, AFailedWriteLeavesNoPartialFile) {
    TempFolder folder;
    const std::string existing = folder.File("existing.png");
    WriteFile(existing, {1, 2, 3});
    Handle image = SmoothImage(64, 64, 24);
    {
        // The limit lives only inside this block, so it is gone before the checks below. The
        // pixels of a 64 by 64 BMP alone take 64 * 64 * 3 = 12288 bytes, far over 100.
        FileSizeLimit limit(100);
        for (const wchar_t* mime : {L"image/png", L"image/jpeg", L"image/bmp"}) {
            EXPECT_EQ(DISaveEx(image.get(), Wide(folder.File("fresh")).c_str(), mime), 0) << Narrow(mime);
            // The same failure onto an existing file must leave its old bytes, so the target can't
            // be truncated before the new content is complete.
            EXPECT_EQ(DISaveEx(image.get(), Wide(existing).c_str(), mime), 0) << Narrow(mime);
        }
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"existing.png"});
    EXPECT_EQ(ReadFile(existing), (Bytes{1, 2, 3}));
}

TEST(ImageSave, ReplacesAnExistingFileThroughALink) {
    TempFolder folder;
    const std::string target = folder.File("target.png");
    const std::string link = folder.File("link.png");
    WriteFile(target, {0});
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    Handle image = SmoothImage(4, 3, 24);
    ASSERT_EQ(DISaveEx(image.get(), Wide(link).c_str(), L"image/png"), 1);
    // A PNG starts with byte 0x89 and then 'P'. Had the save replaced the link itself, the target
    // would still hold its single 0 byte; the size test keeps at(1) in range.
    EXPECT_EQ(ReadFile(target)->size() > 8 && ReadFile(target)->at(1) == 'P', true);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.png", "target.png"}));
}

// A save is refused where a plain write would be, although replacing the file would only need
// the folder's permission; files the caller may write are still replaced whole.
TEST(ImageSave, RefusesAFileTheCallerMayNotWrite) {
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);  // the folder is writable by anyone
    const std::string path = folder.File("file");
    const Bytes old{1, 2, 3};
    Handle image = SmoothImage(4, 3, 24);
    struct Writer {
        const char* name;
        std::function<int()> save;
    };
    // The lambdas hold image and path by reference, so both must outlive the loop.
    const Writer writers[] = {{"DISave", [&] { return DISave(image.get(), Wide(path).c_str()); }},
                              {"DISaveEx", [&] { return DISaveEx(image.get(), Wide(path).c_str(), L"image/png"); }}};
    for (const Writer& writer : writers) {
        for (const mode_t mode : {0644, 0444, 0400}) {
            ::unlink(path.c_str());
            // The file is made afresh each round, since an earlier save may have replaced it and
            // changed its content, owner or mode.
            WriteFile(path, old);
            // With the unprivileged user as owner, the owner bits of the mode decide whether that
            // user may write.
            ASSERT_EQ(::chown(path.c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
            ASSERT_EQ(::chmod(path.c_str(), mode), 0);
            const std::optional<int> result = RunAsUnprivileged(folder.Path(), writer.save);
            if (!result) GTEST_SKIP() << "no unprivileged user can write in " << folder.Path();
            // 0644 has the owner's write bit, 0444 and 0400 don't, so only the first save should
            // succeed.
            const bool mayWrite = (mode & S_IWUSR) != 0;
            EXPECT_EQ(*result, mayWrite ? 1 : 0) << writer.name << " onto mode " << std::oct << mode;
            // The old bytes must remain exactly when the write is refused; a permitted save has to
            // change them.
            EXPECT_EQ(ReadFile(path) == old, !mayWrite) << writer.name << " onto mode " << std::oct << mode;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{"file"});
        }
    }
}
