// The count of live images made through the handle functions. Nothing reads it.
#pragma once

namespace rastrelle {

void CountImageCreated();
void CountImageDestroyed();

}  // namespace rastrelle
