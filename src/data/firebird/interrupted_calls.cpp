/*
 * Clears the calling thread's errno, so that no stale EINTR remains.
 */
#include "data/firebird/interrupted_calls.h"

#include <cerrno>

namespace velvora::firebird {

void ForgetInterruptedCalls()
{
    errno = 0;
}

} // namespace velvora::firebird
