// TurboJPEG handles that destroy themselves.
#pragma once

#include <turbojpeg.h>

#include <memory>

namespace kxcodec {

struct TjCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TjHandle = std::unique_ptr<void, TjCloser>;

}  // namespace kxcodec
