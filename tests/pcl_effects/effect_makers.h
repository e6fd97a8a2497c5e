// Makers of fresh effect processors, so that a table of cases can hold effects of any class.
#pragma once

#include <rastrelle/pcl_image.h>

#include <functional>
#include <memory>

namespace pcltest {

using Maker = std::function<std::unique_ptr<FCSinglePixelProcessBase>()>;

template <typename Effect, typename... Args>
Maker Make(Args... args) {
    return [=] { return std::make_unique<Effect>(args...); };
}

}  // namespace pcltest
