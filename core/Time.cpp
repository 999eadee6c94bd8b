/*
 * Hands out one clock, built on the first call.
 */
#include "core/Time.h"

namespace core {

Time& time() {
    static Time t;
    return t;
}

}  // namespace core
