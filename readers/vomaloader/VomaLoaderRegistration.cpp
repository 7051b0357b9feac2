// Registration of the library's reader with the recorder-file registry,
// made when the library loads.

#include "readers/vomaloader/VOMA_File.h"

const std::string VOMA_File::s_type_name = "VOMA";
const std::vector<std::string> VOMA_File::s_extensions_list = {".vom"};
const std::uint64_t VOMA_File::s_registration_id = IV_File_Reader::registerFileReader(
    VOMA_File::s_type_name, VOMA_File::s_extensions_list, &IV_File_ReaderImpl<VOMA_File>::create);
