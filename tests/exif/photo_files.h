// Photo files for the entry point's tests: a private folder, JPEG pictures made by our encoder,
// and outside tools run over them.
#pragma once

#include "exif/exif_fixtures.h"
#include "support/temp_folder.h"

#include <optional>
#include <string>

namespace exif_test {

using test_support::TempFolder;

std::wstring Wide(const std::string& ascii);
void WriteFile(const std::string& path, const Bytes& bytes);
std::optional<Bytes> ReadFile(const std::string& path);

// A JPEG of width x height whose colours change across the picture, made by our encoder.
Bytes MakeJpeg(int width, int height);

// Expects the image to be the 32-bit, opaque picture that our decoder makes of the JPEG bytes,
// stored bottom-up.
void ExpectPicture(void* image, const Bytes& jpeg);

// A shell command's standard output; nothing when it fails.
std::optional<std::string> RunTool(const std::string& command);

}  // namespace exif_test
