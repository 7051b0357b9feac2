#include "projectstore/storage/DataSetTable.h"

std::vector<bool> DataSetTable::readFlagColumn(const std::string& member) const {
    const std::vector<std::uint8_t> bytes =
        readColumn<std::uint8_t>(member, h5::DataType::boolean());
    return {bytes.begin(), bytes.end()};
}

void DataSetTable::writeFlagColumn(const std::string& member, const std::vector<bool>& flags) {
    const std::vector<std::uint8_t> bytes(flags.begin(), flags.end());
    writeColumn<std::uint8_t>(member, h5::DataType::boolean(), bytes);
}
