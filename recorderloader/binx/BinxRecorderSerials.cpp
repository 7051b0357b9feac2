#include "recorderloader/binx/BinxRecorderSerials.h"

#include "journal/Journal.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "recorderloader/tarkel/TarkelFileName.h"

#include <exception>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

struct RecorderIdentity {
    std::uint16_t serialNumber = 0;
    std::uint16_t userSerialNumber = 0;
    HighPrecisionTime start;
};

RecorderIdentity decodeName(const std::vector<std::string>& names, std::int32_t index) {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one.
    // With 3 names, the indexes 0 to 2 pass and 3 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        throw std::out_of_range("no recorder file name at index " + std::to_string(index));
    RecorderIdentity identity;
    bool isVmn = false;
    decodeTarkelFileName(names[static_cast<std::size_t>(index)], identity.serialNumber,
                         identity.userSerialNumber, isVmn, identity.start);
    return identity;
}

// One nonzero number is enough to keep a side as it is: serial 0 with user serial 7 is not
// completed.
bool lacksSerials(std::int32_t nameIndex, std::uint32_t serial, std::uint16_t userSerial) {
    return nameIndex != BinxRecord::noName && serial == 0 && userSerial == 0;
}

// The identity that the named file carries; none, logged, when the index or
// the name is bad.
std::optional<RecorderIdentity> identityOf(const std::vector<std::string>& names,
                                           std::int32_t index, const char* side) {
    try {
        return decodeName(names, index);
    } catch (const std::exception& error) {
        Journal::error() << "BINX_Data::BINX_Data"
                         << " : get serial " << side << " " << error.what() << std::endl;
        return std::nullopt;
    }
}

} // namespace

void takeSerialsFromRecorderNames(BinxRecord& record, const std::vector<std::string>& names) {
    if (lacksSerials(record.vNameIndex, record.vSerial, record.vUserSerial)) {
        if (const auto identity = identityOf(names, record.vNameIndex, "v")) {
            record.vSerial = identity->serialNumber;
            record.vUserSerial = identity->userSerialNumber;
        }
    }
    if (lacksSerials(record.iNameIndex, record.iSerial, record.iUserSerial)) {
        if (const auto identity = identityOf(names, record.iNameIndex, "i")) {
            record.iSerial = identity->serialNumber;
            record.iUserSerial = identity->userSerialNumber;
            // Only this side takes a date from the name; the V start date stays as read.
            record.iStartDate = HighPrecisionTime::convertDateTime(identity->start);
        }
    }
}
