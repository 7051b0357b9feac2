/*
 * Supplies the process-wide lock and the error texts that checked builds its exceptions from.
 * failureText walks the thread's error stack, and appendFrame adds one piece per frame.
 */
#include "platform/h5/LibraryCall.h"

namespace h5 {
namespace {

bool silenceErrorPrinting() {
    return H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr) >= 0;
}

std::string messageText(hid_t message) {
    // A longer message is cut to fit, with its terminator; a failed lookup gives an empty text,
    // which appendFrame leaves out.
    char text[256] = {};
    if (H5Eget_msg(message, nullptr, text, sizeof text) < 0)
        return {};
    return text;
}

herr_t appendFrame(unsigned frame, const H5E_error2_t* error, void* data) {
    std::string& text = *static_cast<std::string*>(data);
    if (frame > 0)
        text += "; ";
    text += std::string(error->func_name ? error->func_name : "?") + "(): ";
    text += error->desc ? error->desc : "";
    const std::string minor = messageText(error->min_num);
    if (!minor.empty())
        text += " (" + minor + ")";
    // Zero tells H5Ewalk2 to go on to the next frame.
    return 0;
}

} // namespace

std::unique_lock<std::recursive_mutex> lockLibrary() {
    static std::recursive_mutex mutex;
    std::unique_lock lock(mutex);
    // Runs once per thread, and after the lock is taken, because it calls into HDF5 itself.
    thread_local const bool silenced = silenceErrorPrinting();
    static_cast<void>(silenced);
    return lock;
}

std::string failureText(std::string_view what) {
    const auto lock = lockLibrary();
    std::string stack;
    H5Ewalk2(H5E_DEFAULT, H5E_WALK_DOWNWARD, appendFrame, &stack);
    // Keeps these errors out of the next failure's text.
    H5Eclear2(H5E_DEFAULT);
    std::string text(what);
    if (!stack.empty())
        text += ": " + stack;
    return text;
}

std::string onName(std::string_view what, std::string_view name) {
    std::string text(what);
    text += " \"";
    text += name;
    text += '"';
    return text;
}

} // namespace h5
