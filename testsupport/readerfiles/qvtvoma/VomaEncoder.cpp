#include "testsupport/readerfiles/qvtvoma/VomaEncoder.h"

#include "testsupport/readerfiles/qvtvoma/LittleEndianBytes.h"

#include <stdexcept>

namespace testsupport {

void setVomaChannels(VomaRecording& recording, const std::vector<std::int32_t>& channel0,
                     const std::vector<std::int32_t>& channel1) {
    if (channel0.size() != channel1.size())
        throw std::invalid_argument("channels of different lengths");
    recording.sampleCount = static_cast<std::int32_t>(channel0.size());
    recording.pairs.clear();
    for (std::size_t sample = 0; sample < channel0.size(); ++sample)
        recording.pairs.push_back({channel0[sample], channel1[sample]});
}

std::string encodeVoma(const VomaRecording& recording) {
    std::string bytes(vomaHeaderBytes, vomaHeaderFiller);
    putLittleEndian(bytes, 8, recording.scriptCommandIndex);
    putLittleEndian(bytes, 20, recording.start);
    putLittleEndian(bytes, 28, recording.sampleCount);
    putLittleEndian(bytes, 32, recording.rate);
    putLittleEndian(bytes, 36, recording.userSerial);
    putLittleEndian(bytes, 88, recording.contactResistance[0]);
    putLittleEndian(bytes, 92, recording.contactResistance[1]);
    putLittleEndian(bytes, 100, recording.w100);
    putLittleEndian(bytes, 104, recording.w104);
    putLittleEndian(bytes, 108, recording.w108);
    putLittleEndian(bytes, 112, recording.w112);
    putLittleEndian(bytes, 116, recording.w116);
    putLittleEndian(bytes, 124, recording.serial);
    putLittleEndian(bytes, 140, recording.battery[0]);
    putLittleEndian(bytes, 144, recording.battery[1]);
    putLittleEndian(bytes, 148, recording.temperature[0]);
    putLittleEndian(bytes, 152, recording.temperature[1]);
    putLittleEndian(bytes, 156, recording.gpsY);
    putLittleEndian(bytes, 160, recording.gpsX);
    putLittleEndian(bytes, 164, recording.gpsZ);
    putLittleEndian(bytes, 216, recording.ppsWord);
    for (const std::array<std::int32_t, 2>& pair : recording.pairs) {
        appendLittleEndian(bytes, pair[0]);
        appendLittleEndian(bytes, pair[1]);
    }
    return bytes + recording.trailing;
}

} // namespace testsupport
