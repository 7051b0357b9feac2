#include "recorderloader/binx/BinxFileHeader.h"

#include "recorderloader/binx/BinxOutput.h"

#include <algorithm>

namespace {

constexpr std::uint32_t s_first_version_with_software = 6;
// The length of a stored name.
constexpr std::uint64_t s_min_name_size = sizeof(std::uint32_t);

template <std::size_t N> void readBlock(BinxInput& in, std::array<char, N>& block) {
    std::uint32_t length = 0;
    in.read(length);
    const std::size_t kept = std::min<std::size_t>(length, N);
    in.readBytes(block.data(), kept);
    in.skip(length - kept);
}

std::vector<std::string> readNames(BinxInput& in) {
    std::vector<std::string> names;
    const std::uint32_t count = in.readCount(s_min_name_size);
    for (std::uint32_t i = 0; i < count; ++i)
        names.push_back(in.readString());
    return names;
}

std::vector<std::string> readTerminatedNames(BinxInput& in) {
    std::vector<std::string> names = readNames(in);
    for (std::string& name : names) {
        if (!name.empty())
            name.pop_back();
    }
    return names;
}

template <std::size_t N> void writeBlock(std::ostream& out, const std::array<char, N>& block) {
    writeField(out, static_cast<std::uint32_t>(N));
    writeBytes(out, block.data(), N);
}

void writeNames(std::ostream& out, const std::vector<std::string>& names,
                const std::string& terminator) {
    writeField(out, static_cast<std::uint32_t>(names.size()));
    for (const std::string& name : names)
        writeString(out, name + terminator);
}

} // namespace

BinxFileHeader readBinxFileHeader(BinxInput& in) {
    BinxFileHeader header;
    in.read(header.fileVersion);
    in.read(header.fileType);
    if (static_cast<std::uint32_t>(header.fileVersion) >= s_first_version_with_software) {
        in.read(header.softwareCode);
        for (std::int16_t& number : header.softwareVersion)
            in.read(number);
    }
    readBlock(in, header.headerBlock);
    readBlock(in, header.folderBlock);
    header.recorderNames = readNames(in);
    header.projectNames = readTerminatedNames(in);
    return header;
}

void writeBinxFileHeader(std::ostream& out, const BinxFileHeader& header) {
    writeField(out, BinxFileHeader::currentVersion);
    writeField(out, header.fileType);
    writeField(out, header.softwareCode);
    for (const std::int16_t number : header.softwareVersion)
        writeField(out, number);
    writeBlock(out, header.headerBlock);
    writeBlock(out, header.folderBlock);
    writeNames(out, header.recorderNames, "");
    writeNames(out, header.projectNames, std::string(1, '\0'));
}
