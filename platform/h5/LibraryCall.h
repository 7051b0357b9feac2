#pragma once

#include <hdf5.h>
#include <mutex>
#include <string>
#include <string_view>

namespace h5 {

// Every call into the HDF5 library runs under this one lock of the process.
// Debian builds HDF5 thread-safe, with an error stack per thread; the lock
// keeps the layer correct with a build that is not, and keeps a failing call
// and the reading of its error stack together. The first lock taken on a
// thread also switches HDF5's automatic error printing off for that thread
// (the setting belongs to the thread's error stack), so failures reach the
// caller as exceptions only.
std::unique_lock<std::recursive_mutex> lockLibrary();

// `what`, followed by the calling thread's HDF5 error stack (outermost call
// first) when it holds anything; the stack is cleared.
std::string failureText(std::string_view what);

// Runs `call` under the library lock and returns its result. HDF5 reports a
// failure by a negative identifier or status: that throws Error with
// failureText(what).
template <class Error, class Call> auto checked(std::string_view what, Call&& call) {
    const auto lock = lockLibrary();
    const auto result = call();
    if (result < 0)
        throw Error(failureText(what));
    return result;
}

// The text of an operation on a named object: `what` "name".
std::string onName(std::string_view what, std::string_view name);

} // namespace h5
