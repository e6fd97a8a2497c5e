// The failure exit of the filters: the status logged, 0 returned.
#pragma once

#include "accel/status_log.h"

namespace rastrelle {

inline int LogFailure(IppStatus status) {
    LogIppStatus(status);
    return 0;
}

}  // namespace rastrelle
