#include "projectstore/storage/ElectrodeTable.h"

const h5::CompoundType ElectrodeTable::s_indexed_electrode_type = createElectrodeType();

ElectrodeTable createElectrodeTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<ElectrodeTable>(location, name);
}

ElectrodeTable openElectrodeTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<ElectrodeTable>(location, name);
}
