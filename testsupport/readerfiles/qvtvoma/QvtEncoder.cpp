#include "testsupport/readerfiles/qvtvoma/QvtEncoder.h"

#include "testsupport/readerfiles/qvtvoma/LittleEndianBytes.h"

#include <stdexcept>

namespace testsupport {

void setQvtChannels(QvtRecording& recording,
                    const std::vector<std::vector<std::int32_t>>& channels) {
    const std::size_t length = channels.empty() ? 0 : channels.front().size();
    recording.channelCount = channels.size();
    recording.sampleCount = static_cast<std::uint32_t>(length);
    recording.values.clear();
    for (std::size_t sample = 0; sample < length; ++sample) {
        for (const std::vector<std::int32_t>& channel : channels) {
            if (channel.size() != length)
                throw std::invalid_argument("channels of different lengths");
            recording.values.push_back(channel[sample]);
        }
    }
}

std::string encodeQvt(const QvtRecording& recording) {
    std::string bytes(qvtHeaderBytes, qvtHeaderFiller);
    putLittleEndian(bytes, 0, recording.word0);
    putLittleEndian(bytes, 4, recording.start);
    putLittleEndian(bytes, 8, recording.channelCount);
    putLittleEndian(bytes, 16, recording.gain0);
    putLittleEndian(bytes, 24, recording.offset0);
    putLittleEndian(bytes, 32, recording.gain1);
    putLittleEndian(bytes, 40, recording.offset1);
    putLittleEndian(bytes, 48, recording.rate);
    putLittleEndian(bytes, 52, recording.sampleCount);
    for (const std::int32_t value : recording.values)
        appendLittleEndian(bytes, value);
    return bytes + recording.trailing;
}

} // namespace testsupport
