/*
 * Answers lookups on device rows straight from the file, keeping no rows between calls. Searches
 * and listings load every row, or just the type column, and filter in memory. Getters turn an ID
 * into a row number through getIdIndex and read that one row, whole or through a one-member view.
 * Where duplicates exist, the ID that wins depends on the rows lying in ascending ID order.
 */
#include "projectstore/storage/DeviceTable.h"

const h5::CompoundType DeviceTable::s_indexed_device_type = createDeviceType();

namespace {

// A memory type of the one 16-bit member `member`: reading through it makes
// HDF5 convert that column alone.
h5::CompoundType uint16View(const char* member) {
    // HDF5 matches compound members by name, so `member` has to be the column's name in the file.
    // Offset 0 and a two-byte size make a read fill a packed array of 16-bit values.
    return h5::CompoundType({{member, h5::DataType::uint16(), 0}}, sizeof(std::uint16_t));
}

const h5::CompoundType& serialView() {
    // Built on the first call and then shared, so repeated getters do not create an HDF5 type each
    // time.
    static const h5::CompoundType view = uint16View("serial");
    return view;
}

const h5::CompoundType& userSerialView() {
    static const h5::CompoundType view = uint16View("user_serial");
    return view;
}

const h5::CompoundType& typeView() {
    // Values read through this view land in DeviceType_t, which therefore has to be 16 bits wide.
    static const h5::CompoundType view = uint16View("type");
    return view;
}

bool hasSerials(const Project_Device_t& device, std::uint64_t serial, std::uint64_t userSerial) {
    return device.serial == serial && device.user_serial == userSerial;
}

} // namespace

std::vector<Project_Device_t> DeviceTable::allDevices() const {
    return dataSet().read<Project_Device_t>(0, dataSet().rows(), recordType());
}

template <class Value>
Value DeviceTable::readMember(std::uint64_t id, const h5::CompoundType& view) const {
    // Value must have exactly the size of the view, because the read fills Value objects directly.
    return dataSet().read<Value>(getIdIndex(id), 1, view).at(0);
}

std::uint64_t DeviceTable::find(std::uint64_t serial, std::uint64_t userSerial,
                                DeviceType_t type) const {
    // The first match ends the search, so the smallest ID wins only while rows ascend by ID.
    for (const Project_Device_t& device : allDevices()) {
        if (hasSerials(device, serial, userSerial) && device.type == type)
            return device.ID;
    }
    return s_no_device;
}

std::set<std::uint64_t> DeviceTable::findBySerial(std::uint64_t serial,
                                                  std::uint64_t userSerial) const {
    std::set<std::uint64_t> ids;
    for (const Project_Device_t& device : allDevices()) {
        if (hasSerials(device, serial, userSerial))
            ids.insert(device.ID);
    }
    return ids;
}

Project_Device_t DeviceTable::getDevice(std::uint64_t id) const {
    return dataSet().read<Project_Device_t>(getIdIndex(id), 1, recordType()).at(0);
}

std::uint16_t DeviceTable::getDeviceSerial(std::uint64_t id) const {
    return readMember<std::uint16_t>(id, serialView());
}

std::uint16_t DeviceTable::getDeviceUserSerial(std::uint64_t id) const {
    return readMember<std::uint16_t>(id, userSerialView());
}

DeviceType_t DeviceTable::getDeviceType(std::uint64_t id) const {
    return readMember<DeviceType_t>(id, typeView());
}

std::map<DeviceType_t, std::map<DeviceTable::SerialPair, std::uint64_t>>
DeviceTable::listByTypeBySerial() const {
    std::map<DeviceType_t, std::map<SerialPair, std::uint64_t>> devices;
    // emplace leaves an existing key alone: if IDs 3 and 7 share type and both serials, 3 is met
    // first and stays.
    for (const Project_Device_t& device : allDevices())
        devices[device.type].emplace(SerialPair(device.serial, device.user_serial), device.ID);
    return devices;
}

std::set<DeviceType_t> DeviceTable::listTypes() const {
    const std::vector<DeviceType_t> types =
        dataSet().read<DeviceType_t>(0, dataSet().rows(), typeView());
    return {types.begin(), types.end()};
}

DeviceTable createDeviceTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<DeviceTable>(location, name);
}

DeviceTable openDeviceTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<DeviceTable>(location, name);
}
