#include "commonkit/StringTable.h"

#include "commonkit/JsonText.h"

#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <fstream>
#include <iterator>

namespace {

constexpr std::uintmax_t s_max_file_bytes = 16U * 1024U * 1024U;

bool parseId(const std::string& text, unsigned int& id) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), id);
    return !text.empty() && status == std::errc() && end == text.data() + text.size();
}

}  // namespace

const std::string* StringTable::find(unsigned int id) const {
    const auto entry = m_texts.find(id);
    return entry == m_texts.end() ? nullptr : &entry->second;
}

std::optional<StringTable> StringTable::readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > s_max_file_bytes) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    boost::property_tree::ptree root;
    if (!stream || !CommonKit::parseJson(text, root)) {
        return std::nullopt;
    }
    std::map<unsigned int, std::string> texts;
    for (const auto& [key, entry] : root) {
        unsigned int id = 0;
        if (!parseId(key, id) || !entry.empty()) {
            return std::nullopt;
        }
        texts[id] = entry.data();
    }
    return StringTable(std::move(texts));
}
