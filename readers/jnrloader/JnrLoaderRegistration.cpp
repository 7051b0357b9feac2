// Registration of the library's readers: the JNR recordings first, then the
// TMQ result files.

#include "readers/jnrloader/JNR_File.h"
#include "readers/jnrloader/TMQ_File.h"

const std::string JNR_File::s_type_name = "JNR";
const std::vector<std::string> JNR_File::s_extensions_list = {".jnr"};
const std::uint64_t JNR_File::s_registration_id = IV_File_Reader::registerFileReader(
    JNR_File::s_type_name, JNR_File::s_extensions_list, &IV_File_ReaderImpl<JNR_File>::create);

const std::string TMQ_File::s_type_name = "TMQ";
const std::vector<std::string> TMQ_File::s_extensions_list = {".tmq"};
const std::uint64_t TMQ_File::s_registration_id = Result_File::registerResultReader(
    TMQ_File::s_type_name, TMQ_File::s_extensions_list, &Result_FileImpl<TMQ_File>::create);
