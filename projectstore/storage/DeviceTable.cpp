#include "projectstore/storage/DeviceTable.h"

const h5::CompoundType DeviceTable::s_indexed_device_type = createDeviceType();

DeviceTable createDeviceTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<DeviceTable>(location, name);
}

DeviceTable openDeviceTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<DeviceTable>(location, name);
}
