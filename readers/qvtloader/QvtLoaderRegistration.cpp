// Registration of the library's reader with the recorder-file registry,
// made when the library loads.

#include "readers/qvtloader/QVT_File.h"

const std::string QVT_File::s_type_name = "QVT";
const std::vector<std::string> QVT_File::s_extensions_list = {".qvt"};
const std::uint64_t QVT_File::s_registration_id = IV_File_Reader::registerFileReader(
    QVT_File::s_type_name, QVT_File::s_extensions_list, &IV_File_ReaderImpl<QVT_File>::create);
