"""Prints the objects of a project file by which its layout versions differ,
one line each: the file version, the committed types, the versions and the
optional members of the status and result tables, the kind of every start
under /timeseries, the stamp objects of every result data group and the
records of the stamp datasets.

Usage: /usr/bin/python3 describe_layout.py FILE
"""

import sys

import h5py

STAMP_OBJECTS = {'VstackStamples', 'IstackStamples', 'stackStamples', 'NVStack', 'NIStack',
                 'NStackPos', 'NStackNeg'}


def table_line(name, table):
    optional = [member for member in ('elecDispo', 'TXused') if member in table.dtype.names]
    return ' '.join([name, 'version', str(table.attrs['version'])] + optional)


def start_line(name, start):
    if isinstance(start, h5py.Dataset):
        return f'timeseries/{name} dataset'
    return f'timeseries/{name} ' + ' '.join(sorted(start.keys()))


def stamp_record(dataset):
    committed = ['committed'] if dataset.id.get_type().committed() else []
    return ' '.join(['stamp records', *dataset.dtype.names, *committed])


def describe(f):
    g = f['global']
    lines = [f'fileVersion {g.attrs["fileVersion"]}' if 'fileVersion' in g.attrs
             else 'fileVersion none']
    committed = [name for name, item in g.items() if isinstance(item, h5py.Datatype)]
    lines.append(' '.join(['committed', *committed]) if committed else 'committed none')
    if 'stackSampleType' in committed:
        lines.append(' '.join(['stackSampleType', *g['stackSampleType'].dtype.names]))
    lines.append(table_line('status', f['status']))
    lines.append(table_line('results', f['results/results']))
    lines += [start_line(name, start) for name, start in f['timeseries'].items()]
    records = set()
    for name, group in f['results/vectorData'].items():
        objects = STAMP_OBJECTS & (set(group.keys()) | set(group.attrs.keys()))
        lines.append(' '.join([f'vectorData/{name}', *sorted(objects)]))
        records |= {stamp_record(group[item]) for item in objects if item in group}
    return lines + sorted(records)


if __name__ == '__main__':
    with h5py.File(sys.argv[1], 'r') as file:
        print('\n'.join(describe(file)))
