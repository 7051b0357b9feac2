#pragma once

#include <cstdint>
#include <limits>
#include <string>

// A file selection: one input file, or one channel of one start inside a
// project file, with the texts that identify it. The name is the display
// name (the device name for a channel of a project); start and channel
// number locate the channel in the project, whose record ids of the
// channel and of its start are kept as well (all ones: none). Nothing is
// validated.
class Paths {
public:
    static constexpr std::uint32_t s_no_id = std::numeric_limits<std::uint32_t>::max();

    Paths() = default;
    explicit Paths(std::string filePath);
    Paths(std::string filePath, std::string name, std::int32_t start, std::int32_t numChannel);

    std::string getFilePath() const { return m_filePath; }
    void setFilePath(std::string filePath) { m_filePath = std::move(filePath); }
    std::string getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    std::int32_t getStart() const { return m_start; }
    void setStart(std::int32_t start) { m_start = start; }
    std::int32_t getNumChannel() const { return m_numChannel; }
    void setNumChannel(std::int32_t numChannel) { m_numChannel = numChannel; }
    std::uint32_t getChannelId() const { return m_channelId; }
    void setIdChannel(std::uint32_t id) { m_channelId = id; }
    std::uint32_t getStatusId() const { return m_statusId; }
    void setIdStatus(std::uint32_t id) { m_statusId = id; }

    // Whether the file is a project: its extension, lower-cased, is ".h5".
    bool isProjectPath() const;
    // The file path; for a project also " <name> Start : <start> Channel <n>".
    std::string to_string() const;

private:
    std::string m_filePath;
    std::string m_name;
    std::int32_t m_start = -1;
    std::int32_t m_numChannel = -1;
    std::uint32_t m_channelId = s_no_id;
    std::uint32_t m_statusId = s_no_id;
};
