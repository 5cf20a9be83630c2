#pragma once
// What every part of the assembly station starts from: the kit of its screen.

#include "screens/assembly/kit.h"

namespace assembly {

class Part {
public:
    explicit Part(Kit& kit) : kit_(kit) {}

protected:
    Kit& kit_;
};

}  // namespace assembly
