// The library's readers, registered while it loads: BINX and BIN with the
// result-file registry, then the Tarkel recordings with the recorder-file
// registry. Each reader's name, extensions and id are defined here, in this
// order, so that every list exists before it is registered.

#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

const std::string BINX_File::s_type_name = "BINX";
const std::vector<std::string> BINX_File::s_extensions_list = {".binx"};
const std::uint64_t BINX_File::s_registration_id = Result_File::registerResultReader(
    BINX_File::s_type_name, BINX_File::s_extensions_list, &Result_FileImpl<BINX_File>::create);

const std::string BIN_File::s_type_name = "BIN";
const std::vector<std::string> BIN_File::s_extensions_list = {".bin"};
const std::uint64_t BIN_File::s_registration_id = Result_File::registerResultReader(
    BIN_File::s_type_name, BIN_File::s_extensions_list, &Result_FileImpl<BIN_File>::create);

const std::string IAB_VMN_File::s_type_name = "IAB_VMN";
const std::vector<std::string> IAB_VMN_File::s_extensions_list = {".iab", ".vmn"};
const std::uint64_t IAB_VMN_File::s_registration_id =
    IV_File_Reader::registerFileReader(IAB_VMN_File::s_type_name, IAB_VMN_File::s_extensions_list,
                                       &IV_File_ReaderImpl<IAB_VMN_File>::create);
