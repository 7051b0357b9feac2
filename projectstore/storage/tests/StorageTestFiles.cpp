/*
 * Supplies the shared starting points of the storage tests: a readable form of a filter pipeline,
 * a ready-made result group setup and a complete project file. The file is built step by step on
 * one open handle, parents before their children, and that handle is passed to the caller.
 */
#include "StorageTestFiles.h"

#include "platform/h5/Group.h"
#include "projectstore/storage/ChannelTable.h"
#include "projectstore/storage/DeviceTable.h"
#include "projectstore/storage/ElectrodeTable.h"
#include "projectstore/storage/ProjectFileLayout.h"
#include "projectstore/storage/ResultTable.h"
#include "projectstore/storage/StatusTable.h"

namespace storagetest {

std::vector<std::string> filterNames(const std::vector<h5::Filter>& filters) {
    std::vector<std::string> names;
    for (const h5::Filter& filter : filters) {
        // Deflate is named by its level only when it has exactly one parameter: {4} gives "deflate
        // 4", while an empty parameter list falls through to "filter 1".
        if (filter.id == H5Z_FILTER_SHUFFLE)
            names.push_back("shuffle");
        else if (filter.id == H5Z_FILTER_DEFLATE && filter.parameters.size() == 1)
            names.push_back("deflate " + std::to_string(filter.parameters.front()));
        else
            names.push_back("filter " + std::to_string(filter.id));
    }
    return names;
}

ResultDataGroupSetup stacksOnlyResultGroup() {
    return {.stackSamplesV = 100,
            .stackSamplesI = 80,
            .psExtractor = "PolynomialSP",
            .frontDetector = "Threshold",
            .positiveStacks = 3,
            .negativeStacks = 2,
            .origFile = "line 4.binx",
            .seqFile = "dipole.seq"};
}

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
    // The explicit template arguments set the stored widths, since the bare literals would
    // otherwise be deduced as int.
    global.createAttribute<std::uint8_t>("MErrorUnit", 0);
    global.createAttribute<std::uint64_t>("fileVersion", 4);
    return file;
}

} // namespace storagetest
