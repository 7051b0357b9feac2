#include "platform/ftd2xx/LibFtdiBackend.h"

#include "platform/ftd2xx/LibFtdiDevice.h"

#include <ftdi.h>

namespace ftd2xx {

namespace {

struct ContextDeleter {
    void operator()(ftdi_context* context) const { ftdi_free(context); }
};
using Context = std::unique_ptr<ftdi_context, ContextDeleter>;

// The converters that libftdi finds, released with the list.
class ConverterList {
public:
    explicit ConverterList(ftdi_context* context)
        : m_count(ftdi_usb_find_all(context, &m_list, 0, 0)) {}
    ConverterList(const ConverterList&) = delete;
    ConverterList& operator=(const ConverterList&) = delete;
    ~ConverterList() { ftdi_list_free(&m_list); }

    // Negative when the search failed.
    int count() const { return m_count; }

    libusb_device* at(int index) const {
        ftdi_device_list* entry = m_list;
        for (int k = 0; k < index && entry != nullptr; ++k) {
            entry = entry->next;
        }
        return entry == nullptr ? nullptr : entry->dev;
    }

private:
    ftdi_device_list* m_list = nullptr;
    int m_count;
};

} // namespace

Status LibFtdiBackend::deviceCount(std::uint32_t& count) {
    const Context context(ftdi_new());
    if (!context) {
        return Status::ioError;
    }
    const ConverterList converters(context.get());
    if (converters.count() < 0) {
        return Status::ioError;
    }
    count = static_cast<std::uint32_t>(converters.count());
    return Status::ok;
}

Status LibFtdiBackend::openDevice(int index, std::unique_ptr<Device>& device) {
    Context context(ftdi_new());
    if (!context) {
        return Status::ioError;
    }
    {
        const ConverterList converters(context.get());
        if (index < 0 || index >= converters.count()) {
            return Status::deviceNotFound;
        }
        if (ftdi_usb_open_dev(context.get(), converters.at(index)) < 0) {
            return Status::deviceNotOpened;
        }
    }
    device = std::make_unique<LibFtdiDevice>(context.release());
    return Status::ok;
}

Status LibFtdiBackend::libraryVersion(std::uint32_t& version) {
    const ftdi_version_info info = ftdi_get_library_version();
    version =
        versionWord(static_cast<std::uint32_t>(info.major), static_cast<std::uint32_t>(info.minor),
                    static_cast<std::uint32_t>(info.micro));
    return Status::ok;
}

} // namespace ftd2xx
