// The box-average luma kernel: each sample the mean of the source samples at its own and at
// the next destination position on each axis.
#include <rastrelle/resample.h>

#include "resample/plane_plans.h"
#include "resample/plane_rows.h"
#include "resample/resize_plan.h"

namespace rastrelle::resample {
namespace {

constexpr int kSamples = 4;

class AverageRows {
public:
    AverageRows(const PlaneRows& src, const AxisMap& x, const AxisMap& y, int pitch)
        : src_(src), x_(x), y_(y), pitch_(pitch) {}

    // The next position of the last column lies up to one step right of the region; it is
    // read from the row while inside it, and replaced by the region's last column beyond.
    void Begin(Workspace& workspace) {
        ColumnTable& table = workspace.table;
        for (int i = 0; i < table.count; ++i) {
            const int next = x_.At(int64_t{i} + 1).first;
            table.second[i] = next < pitch_ ? next : x_.LastSample();
        }
    }

    void Produce(int k, const ColumnTable& table, uint8_t* out) const {
        const uint8_t* top = src_.Row(y_.At(k).first);
        const uint8_t* bottom = src_.Row(y_.At(k + 1).first);
        for (int j = 0; j < table.count; ++j) {
            const ptrdiff_t a = table.first[j];
            const ptrdiff_t b = table.second[j];
            out[j] = static_cast<uint8_t>((top[a] + top[b] + bottom[a] + bottom[b]) / kSamples);
        }
    }

private:
    PlaneRows src_;
    AxisMap x_;
    AxisMap y_;
    int pitch_;
};

}  // namespace
}  // namespace rastrelle::resample

using namespace rastrelle::resample;

int DIB_ResizeBiLinerY_Simulate(const IMG_PARAM& src, IMG_PARAM& dst) {
    if (!PlaneRegionsUsable(src, dst)) return 0;
    if (dst.nRoiWidth <= 0 || dst.nRoiHeight <= 0) return 1;
    const ResizePlan plan = LumaPlan(src, dst, true);
    const PlaneRows from = PlaneRows::TopDown(src);
    AverageRows rows(from, plan.x, plan.y, src.nPitch);
    CopyStore<1> store;
    return RunPlan<1>(plan, rows, from, kByteSample, PlaneRows::TopDown(dst), store) ? 1 : 0;
}
