#pragma once

#include "testsupport/ExternalProgram.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace surveytests {

// The content of a project file as an outside HDF5 client reads it, one line
// per row, dataset or attribute, prefixed by its section. Every id is
// replaced by its rank among the ids of its table, so that projects whose
// ids differ compare equal; a result's rows and data groups leave out their
// own rank, so that results stored twice read as two equal lines.
inline const char* const s_dump_script = R"(
import sys
import h5py
import numpy as np

f = h5py.File(sys.stdin.read().strip(), 'r')
NONE = 2**64 - 1
tables = {'devices': f['devices'][()], 'electrodes': f['electrodes'][()],
          'status': f['status'][()], 'channels': f['channels'][()],
          'results': f['results/results'][()]}
ranks = {name: {int(i): r for r, i in enumerate(sorted(t['ID']))} for name, t in tables.items()}
refs = {'deviceID': 'devices', 'statusID': 'status', 'AID': 'electrodes', 'BID': 'electrodes',
        'MID': 'electrodes', 'NID': 'electrodes', 'VchanID': 'channels', 'IchanID': 'channels'}

def rank(table, value):
    return 'none' if int(value) == NONE else ranks[table][int(value)]

def attrs(obj):
    return sorted((k, repr(np.asarray(v).tolist())) for k, v in obj.attrs.items() if k != 'next_id')

def content(dataset):
    value = dataset[()]
    if dataset.dtype.hasobject:
        return repr(np.asarray(value).tolist())
    return dataset.dtype.descr.__repr__() + np.asarray(value).tobytes().hex()

for name, rows in tables.items():
    for row in sorted(rows, key=lambda row: int(row['ID'])):
        fields = []
        for member in rows.dtype.names:
            if member == 'ID':
                if name != 'results':
                    fields.append(rank(name, row[member]))
            elif member in refs:
                fields.append((member, rank(refs[member], row[member])))
            else:
                fields.append((member, repr(np.asarray(row[member]).tolist())))
        print(name + '|' + repr(fields))
    print(name + '|attributes ' + repr(attrs(f[name if name != 'results' else 'results/results'])))
for group in sorted(f['timeseries'], key=int):
    for member in sorted(f['timeseries'][group]):
        d = f['timeseries'][group][member]
        print('timeseries|%s %s %s %s' % (rank('status', group), member, attrs(d), content(d)))
for group in sorted(f['results/vectorData'], key=int):
    g = f['results/vectorData'][group]
    print('vectorData|' + repr(attrs(g)))
    for member in sorted(g):
        print('vectorData|%s %s %s' % (member, attrs(g[member]), content(g[member])))
print('global|' + repr(attrs(f['global'])))
)";

// Section -> its lines, in order.
inline std::map<std::string, std::vector<std::string>> dumpOf(const std::filesystem::path& file) {
    std::map<std::string, std::vector<std::string>> sections;
    std::istringstream lines(testsupport::runPython(s_dump_script, file.string()));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t bar = line.find('|');
        sections[line.substr(0, bar)].push_back(line.substr(bar + 1));
    }
    return sections;
}

} // namespace surveytests
