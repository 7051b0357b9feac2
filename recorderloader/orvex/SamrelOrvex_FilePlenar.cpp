#include "recorderloader/binx/ReplacingFileWriter.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"

void SamrelOrvex_File::writePlenar(const std::filesystem::path& path) const {
    if (!isContainOM()) {
        return;
    }
    std::filesystem::path target = path;
    target.replace_extension(isV() ? ".vmn" : ".iab");
    const std::string pages = m_raw_stream.str();
    ReplacingFileWriter writer(target);
    writer.stream().write(pages.data(), static_cast<std::streamsize>(pages.size()));
    writer.commit();
}
