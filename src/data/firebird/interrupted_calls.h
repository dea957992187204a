// A guard against a fault of the engine's: where it opens its shared files (lock table, monitoring), it repeats a call
// for as long as errno says EINTR, without looking at whether the call failed. A signal that interrupted an earlier
// wait of the same thread (the event loop's, when the program is asked to end) leaves errno so, and the engine then
// spins for ever, inside the attachment or the detachment that opens such a file.
#pragma once

namespace velvora::firebird {

// Call just before attaching or detaching.
void ForgetInterruptedCalls();

} // namespace velvora::firebird
