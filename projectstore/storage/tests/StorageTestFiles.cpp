#include "StorageTestFiles.h"

#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"

namespace storagetest {

h5::File writeFreshProject(const std::filesystem::path& path) {
    h5::File file = h5::File::create(path, projectFileCreationProperties());
    createDeviceTable(file, "devices");
    createElectrodeTable(file, "electrodes");
    createStatusTable(file, "status");
    createChannelTable(file, "channels");
    file.createGroup("timeseries");
    h5::Group results = file.createGroup("results");
    createResultTable(results, "results");
    results.createGroup("vectorData", vectorDataGroupProperties());
    h5::Group global = file.createGroup("global");
    commitResultDataTypes(global);
    global.createAttribute<std::uint8_t>("MErrorUnit", 0);
    global.createAttribute<std::uint64_t>("fileVersion", 4);
    return file;
}

} // namespace storagetest
