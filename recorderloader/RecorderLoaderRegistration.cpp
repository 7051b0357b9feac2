// Registration of the library's readers (filled in as the readers land).

#include "recorderloader/bin/BIN_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"

const std::string BIN_File::s_type_name = "BIN";
const std::vector<std::string> BIN_File::s_extensions_list = {".bin"};
const std::uint64_t BIN_File::s_registration_id = Result_File::registerResultReader(
    BIN_File::s_type_name, BIN_File::s_extensions_list, &Result_FileImpl<BIN_File>::create);

const std::string IAB_VMN_File::s_type_name = "IAB_VMN";
const std::vector<std::string> IAB_VMN_File::s_extensions_list = {".iab", ".vmn"};
const std::uint64_t IAB_VMN_File::s_registration_id =
    IV_File_Reader::registerFileReader(IAB_VMN_File::s_type_name, IAB_VMN_File::s_extensions_list,
                                       &IV_File_ReaderImpl<IAB_VMN_File>::create);
