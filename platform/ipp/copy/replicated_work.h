// The work image of a filter over a replicated border: the source widened by a number of columns
// on the left and right and of rows above and below, filled by ippiCopyReplicateBorder_8u_C4R.
// Filters that read the source through its edge instead refuse what making and filling it would.
#pragma once

#include "core/roi.h"

#include <memory>

namespace kxipp {

// What ippiMalloc_8u_C4 (ippStsErr where it gives no image) and then the border copy into the
// work image refuse, in their order; ippStsNoErr when neither does, with the image's step.
struct WorkRefusal {
    IppStatus status;
    int step;
};
WorkRefusal CheckReplicatedWork(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows);

// What a filter through its work image refuses, in the order of its calls: making the image, the
// border copy, then checkFilter(work image, step), the filter's own refusals over it (a stand-in
// for the image, which is never null once it is made). For the forms that read the source through
// its edge instead and refuse alike.
template <typename CheckFilter>
IppStatus CheckThroughWorkImage(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows,
                                CheckFilter checkFilter) {
    const WorkRefusal work = CheckReplicatedWork(src, srcStep, srcSize, columns, rows);
    if (work.status != ippStsNoErr) return work.status;
    const Ipp8u standIn = 0;
    return checkFilter(&standIn, work.step);
}

// Whether a source and a destination region share no byte.
bool Disjoint(const Ipp8u* src, int srcStep, IppiSize srcSize, const Ipp8u* dst, int dstStep, IppiSize dstSize);

class ReplicatedWork {
public:
    // Null (see the bool conversion) where ippiMalloc_8u_C4 gives no image; the border copy's own
    // refusals are the caller's to have checked.
    ReplicatedWork(const Ipp8u* src, int srcStep, IppiSize srcSize, int columns, int rows);
    explicit operator bool() const { return block_ != nullptr; }
    int Step() const { return step_; }
    // The source's first pixel in the work image.
    const Ipp8u* Region() const { return region_; }

private:
    std::unique_ptr<Ipp8u, void (*)(void*)> block_;
    int step_ = 0;
    const Ipp8u* region_ = nullptr;
};

}  // namespace kxipp
