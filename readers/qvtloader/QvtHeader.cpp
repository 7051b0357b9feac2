/*
 * Decodes the leading header fields one at a time, so padding in the struct cannot shift the file
 * layout; a short read throws before its field is changed.
 */
#include "readers/qvtloader/QvtHeader.h"

#include <cstring>
#include <stdexcept>

namespace {

template <class Field> void readField(std::istream& in, Field& field) {
    char bytes[sizeof(Field)];
    if (!in.good())
        throw std::runtime_error("error reading file");
    in.read(bytes, sizeof bytes);
    if (in.gcount() != static_cast<std::streamsize>(sizeof bytes))
        throw std::runtime_error("error reading file");
    std::memcpy(&field, bytes, sizeof bytes);
}

} // namespace

QvtHeader readQvtHeader(std::istream& in) {
    QvtHeader header;
    readField(in, header.word0);
    readField(in, header.start);
    readField(in, header.channelCount);
    // Gain and offset alternate per channel: channel 0 fills bytes 16 to 31, channel 1 bytes 32 to
    // 47.
    for (QvtHeader::ChannelScale& scale : header.scales) {
        readField(in, scale.gain);
        readField(in, scale.offset);
    }
    readField(in, header.rate);
    readField(in, header.sampleCount);
    return header;
}
