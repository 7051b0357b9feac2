#include "setupdialogs/configuration/ConfigFileCodec.h"

#include <string>

namespace {

// Little-endian fields, written in order.
class FieldWriter {
public:
    explicit FieldWriter(std::ostream& out) : m_out(out) {}

    void putU8(std::uint8_t value) { m_out.put(static_cast<char>(value)); }
    void putU32(std::uint32_t value) { putLittleEndian(value, 4); }
    void putU64(std::uint64_t value) { putLittleEndian(value, 8); }
    void putBool(bool value) { putU8(value ? 1 : 0); }
    void putString(const std::string& text) {
        putU32(static_cast<std::uint32_t>(text.size()));
        m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

private:
    void putLittleEndian(std::uint64_t value, int byteCount) {
        for (int index = 0; index < byteCount; ++index) {
            putU8(static_cast<std::uint8_t>(value >> (8 * index)));
        }
    }

    std::ostream& m_out;
};

// Little-endian fields read in order from a stream of known length. The
// first read that would pass the end, and every read after it, yields zero
// values and marks the reader failed, so a bad length or count never makes
// it read or allocate beyond the data.
class FieldReader {
public:
    explicit FieldReader(std::istream& in) : m_in(in), m_remaining(bytesToEnd(in)) {}

    bool failed() const { return m_failed; }

    // Skips white space, then takes the decimal digits up to the first other
    // byte, which stays unread.
    std::uint32_t getDecimal() {
        while (hasByte() && isWhiteSpace(peekByte())) {
            takeByte();
        }
        if (!hasByte() || !isDigit(peekByte())) {
            return fail();
        }
        std::uint64_t value = 0;
        while (hasByte() && isDigit(peekByte())) {
            value = value * 10 + static_cast<std::uint64_t>(takeByte() - '0');
            if (value > UINT32_MAX) {
                return fail();
            }
        }
        return static_cast<std::uint32_t>(value);
    }

    std::uint8_t getU8() { return static_cast<std::uint8_t>(getLittleEndian(1)); }
    std::uint32_t getU32() { return static_cast<std::uint32_t>(getLittleEndian(4)); }
    std::uint64_t getU64() { return getLittleEndian(8); }
    bool getBool() { return getU8() != 0; }
    // At most 8 bytes.
    void skip(int byteCount) { getLittleEndian(byteCount); }

    // The text up to its first zero byte.
    std::string getString() {
        const std::uint32_t length = getU32();
        if (!reserve(length)) {
            return {};
        }
        std::string text(length, '\0');
        if (!m_in.read(text.data(), length)) {
            fail();
            return {};
        }
        return text.substr(0, text.find('\0'));
    }

    // A count of items of at least itemBytes each, 0 when they cannot all
    // fit in what remains.
    std::uint32_t getCount(std::uint64_t itemBytes) {
        const std::uint32_t count = getU32();
        return count * itemBytes <= m_remaining ? count : fail();
    }

private:
    static std::uint64_t bytesToEnd(std::istream& in) {
        const std::streampos start = in.tellg();
        in.seekg(0, std::ios::end);
        const std::streampos end = in.tellg();
        in.seekg(start);
        return start < 0 || end < start ? 0 : static_cast<std::uint64_t>(end - start);
    }
    static bool isWhiteSpace(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }
    static bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

    std::uint32_t fail() {
        m_failed = true;
        return 0;
    }
    bool hasByte() const { return !m_failed && m_remaining > 0; }
    char peekByte() { return static_cast<char>(m_in.peek()); }
    char takeByte() {
        --m_remaining;
        return static_cast<char>(nextByte());
    }
    // The next byte of the stream, 0 once it has ended.
    unsigned char nextByte() {
        const int byte = m_in.get();
        if (byte == std::istream::traits_type::eof()) {
            fail();
            return 0;
        }
        return static_cast<unsigned char>(byte);
    }
    // Claims byteCount bytes of what remains.
    bool reserve(std::uint64_t byteCount) {
        if (m_failed || byteCount > m_remaining) {
            fail();
            return false;
        }
        m_remaining -= byteCount;
        return true;
    }
    // At most 8 bytes.
    std::uint64_t getLittleEndian(int byteCount) {
        if (!reserve(byteCount)) {
            return 0;
        }
        std::uint64_t value = 0;
        for (int index = 0; index < byteCount; ++index) {
            value |= static_cast<std::uint64_t>(nextByte()) << (8 * index);
        }
        return m_failed ? 0 : value;
    }

    std::istream& m_in;
    std::uint64_t m_remaining;
    bool m_failed = false;
};

// The smallest stored filter: an empty name and its scale.
constexpr std::uint64_t s_min_filter_bytes = 4 + 4;
constexpr std::uint64_t s_user_window_bytes = 8;
// The options block versions: before version 4 the block begins with a
// byte that is ignored; anti-spikes are stored from version 3 on; version 1
// alone stores the polarisation computation.
constexpr std::uint32_t s_first_options_without_leading_byte = 4;
constexpr std::uint32_t s_first_options_with_anti_spikes = 3;
constexpr std::uint32_t s_options_with_polarization = 1;

void writeProcess(FieldWriter& writer, const ProcessOM& process) {
    writer.putU32(ProcessOM::VERSION);
    writer.putU32(static_cast<std::uint32_t>(process.getIpWindowing()));
    writer.putU32(static_cast<std::uint32_t>(process.getTypeOfProcess()));
    writer.putU32(static_cast<std::uint32_t>(process.getFilters().size()));
    for (const auto& [name, scale] : process.getFilters()) {
        writer.putString(name);
        writer.putU32(static_cast<std::uint32_t>(scale));
    }
    writer.putBool(process.isAbsRho());
    writer.putBool(process.isReversePolarity());
    writer.putString(process.getFrontDetector());
    writer.putString(process.getPSFilter());
    writer.putU32(static_cast<std::uint32_t>(process.getUserWindowsPP().size()));
    for (const std::uint64_t window : process.getUserWindowsPP()) {
        writer.putU64(window);
    }
    writer.putU8(static_cast<std::uint8_t>(process.getAverage()));
    writer.putBool(process.isFitColeCole());
}

void writeOptions(FieldWriter& writer, const Options& options) {
    writer.putU32(Options::VERSION);
    writer.putU8(static_cast<std::uint8_t>(options.getSkippedData()));
    writer.putBool(options.isAntiSpikes());
}

void readProcess(FieldReader& reader, ProcessOM& process) {
    reader.skip(4); // the block version: there has only ever been one
    process.setIpWindowing(static_cast<InjectionPeriodData::IPWindowing>(reader.getU32() & 0xFF));
    process.setTypeOfProcess(static_cast<TypeOfProcess>(reader.getU32()));
    ProcessOM::FilterList filters(reader.getCount(s_min_filter_bytes));
    for (auto& [name, scale] : filters) {
        name = reader.getString();
        scale = reader.getU32();
    }
    process.setFilters(filters);
    process.setAbsRho(reader.getBool());
    process.setReversePolarity(reader.getBool());
    process.setFrontDetector(reader.getString());
    process.setPSFilter(reader.getString());
    ProcessOM::UserWindows windows(reader.getCount(s_user_window_bytes));
    for (std::uint64_t& window : windows) {
        window = reader.getU64();
    }
    process.setUserWindowsPP(windows);
    process.setAverage(static_cast<StatisticFunctionType>(reader.getU8()));
    process.setFitColeCole(reader.getBool());
}

// 0 stood for Standard in the blocks that stored the computation.
PolarizationComputeType storedPolarization(std::uint8_t stored) {
    return stored == 0 ? PolarizationComputeType::Standard
                       : static_cast<PolarizationComputeType>(stored);
}

void readOptions(FieldReader& reader, Options& options) {
    const std::uint32_t version = reader.getU32();
    if (version < s_first_options_without_leading_byte) {
        reader.skip(1);
    }
    options.setSkippedData(static_cast<ProjectProcessorOptions::Existing>(reader.getU8()));
    PolarizationComputeType polarization = PolarizationComputeType::ExpoFit;
    if (version >= s_first_options_with_anti_spikes) {
        options.setAntiSpikes(reader.getBool());
    } else if (version == s_options_with_polarization) {
        polarization = storedPolarization(reader.getU8());
    }
    options.setPolarizationComputeType(polarization);
}

} // namespace

void writeConfigFile(std::ostream& out, std::uint32_t setupVersion, const ProcessOM& process,
                     const Options& options) {
    const std::string version = std::to_string(setupVersion);
    out.write(version.data(), static_cast<std::streamsize>(version.size()));
    FieldWriter writer(out);
    writeProcess(writer, process);
    writeOptions(writer, options);
}

bool readConfigFile(std::istream& in, ProcessOM& process, Options& options) {
    FieldReader reader(in);
    ProcessOM loadedProcess = process;
    Options loadedOptions = options;
    reader.getDecimal(); // the setup version: there has only ever been one
    readProcess(reader, loadedProcess);
    readOptions(reader, loadedOptions);
    if (reader.failed()) {
        return false;
    }
    process = loadedProcess;
    options = loadedOptions;
    return true;
}
