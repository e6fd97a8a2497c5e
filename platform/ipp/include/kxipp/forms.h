// One primitive's forms, one per level, and the pick among them. Pick once per primitive call and
// hand the form down: never per row or per pixel.
#pragma once

#include <kxipp/cpu.h>

namespace kxipp {

// Form is a function pointer or a pointer to a table of them. A level without its own form
// (nullptr) runs the one below it; the scalar form is always there.
template <typename Form>
struct Forms {
    Form scalar;
    Form sse2 = nullptr;
    Form avx2 = nullptr;
};

template <typename Form>
Form Pick(const Forms<Form>& forms) {
    switch (ActiveIsa()) {
        case Isa::Avx2:
            if (forms.avx2) return forms.avx2;
            [[fallthrough]];
        case Isa::Sse2:
            if (forms.sse2) return forms.sse2;
            [[fallthrough]];
        case Isa::Scalar:
            break;
    }
    return forms.scalar;
}

}  // namespace kxipp
