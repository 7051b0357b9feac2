"""Checks a project file as an outside HDF5 client sees it, against the
layout of the project file format: root objects, indexed tables (types,
member offsets, chunks, filters, attributes, ids), the committed types of
/global, the file's attributes and its file-space strategy.

Usage: /usr/bin/python3 check_layout.py FILE [--rebuilt-tables] [--persisted-free-space]
Prints one line per difference found; prints nothing for a conforming file.
With --rebuilt-tables, the status and result tables may also be without the
shuffle filter: so are the tables that an upgrade rebuilt by a table copy.
With --persisted-free-space, the file persists its free space, as the
project files made before the current file-space settings did (the project
code stops that on the file's first read-write opening).
"""

import sys
from pathlib import Path

import h5py

# The layout tables live with the generator of project files of older layouts.
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / 'testsupport' / 'projectfiles'))
from project_layout import COMMITTED, FILE_VERSION, RECORDS, ROOT, TABLES  # noqa: E402

problems = []


def report(where, text):
    problems.append(f'{where}: {text}')


def member_kind(dtype):
    string = h5py.check_string_dtype(dtype)
    if string is not None:
        if string.length is None and string.encoding == 'utf-8':
            return 'utf-8 string'
        return f'string {string}'
    return dtype.str


def check_record(where, dtype, record):
    size, members = RECORDS[record]
    if dtype.itemsize != size:
        report(where, f'record size {dtype.itemsize}, expected {size}')
    names = list(dtype.names or ())
    expected_names = [name for name, _, _ in members]
    if names != expected_names:
        report(where, f'members {names}, expected {expected_names}')
        return
    for name, kind, offset in members:
        member, found_offset = dtype.fields[name][:2]
        if found_offset != offset:
            report(where, f'"{name}" at {found_offset}, expected {offset}')
        if kind in RECORDS:
            check_record(f'{where}.{name}', member, kind)
        elif member_kind(member) != kind:
            report(where, f'"{name}" is {member_kind(member)}, expected {kind}')


def check_scalar(where, attributes, name, dtype):
    if name not in attributes:
        report(where, f'no attribute "{name}"')
        return None
    value = attributes[name]
    if value.dtype != dtype or value.shape != ():
        report(where, f'attribute "{name}" is {value.dtype} of shape {value.shape}, '
                      f'expected a scalar {dtype}')
    return value


REBUILT_WITHOUT_SHUFFLE = {'status', 'results/results'}
rebuilt_tables = False
persisted_free_space = False


def check_table(f, path, record, shuffle, version):
    if path not in f:
        report(path, 'missing')
        return
    ds = f[path]
    check_record(path, ds.dtype, record)
    if ds.ndim != 1 or ds.maxshape != (None,):
        report(path, f'shape {ds.shape} / {ds.maxshape}, expected one unlimited dimension')
    if ds.chunks != (50,):
        report(path, f'chunks {ds.chunks}, expected (50,)')
    if ds.compression != 'gzip' or ds.compression_opts != 9:
        report(path, f'compression {ds.compression} {ds.compression_opts}, expected gzip 9')
    rebuilt = rebuilt_tables and path in REBUILT_WITHOUT_SHUFFLE and not ds.shuffle
    if ds.shuffle != shuffle and not rebuilt:
        report(path, f'shuffle {ds.shuffle}, expected {shuffle}')
    if ds.id.get_type().committed():
        report(path, 'its type is committed')
    found_version = check_scalar(path, ds.attrs, 'version', 'uint64')
    if found_version is not None and found_version != version:
        report(path, f'version {found_version}, expected {version}')
    next_id = check_scalar(path, ds.attrs, 'next_id', 'uint64')
    ids = [int(i) for i in ds['ID']] if ds.shape[0] else []
    if any(b <= a for a, b in zip(ids, ids[1:])):
        report(path, f'ids {ids} do not ascend strictly')
    if next_id is not None and ids and not next_id > ids[-1]:
        report(path, f'next_id {next_id} not above the largest id {ids[-1]}')


def check_global(f):
    g = f['global']
    version = check_scalar('global', g.attrs, 'fileVersion', 'uint64')
    if version is not None and version != FILE_VERSION:
        report('global', f'fileVersion {version}, expected {FILE_VERSION}')
    check_scalar('global', g.attrs, 'MErrorUnit', 'uint8')
    if ('origin' in g.attrs) != ('orientation' in g.attrs):
        report('global', '"origin" and "orientation" are not both present or both absent')
    for name, record in COMMITTED:
        path = f'global/{name}'
        if not isinstance(g.get(name), h5py.Datatype):
            report(path, 'not a committed type')
            continue
        check_record(path, g[name].dtype, record)


def check_file(path):
    with h5py.File(path, 'r') as f:
        if set(f.keys()) != ROOT:
            report('/', f'root objects {sorted(f.keys())}, expected {sorted(ROOT)}')
            return
        if set(f['results'].keys()) != {'results', 'vectorData'}:
            report('results', f'holds {sorted(f["results"].keys())}')
        for group in ('timeseries', 'results/vectorData'):
            for name in f[group]:
                if not name.isdigit() or (name != '0' and name.startswith('0')):
                    report(group, f'member "{name}" is not a decimal id')
        for table in TABLES:
            check_table(f, *table)
        check_global(f)
        strategy = f.id.get_create_plist().get_file_space_strategy()
        if strategy != (h5py.h5f.FSPACE_STRATEGY_FSM_AGGR, persisted_free_space, 1):
            report('/', f'file-space strategy {strategy}, expected FSM_AGGR, '
                        f'{"persistent" if persisted_free_space else "not persistent"}, 1')


if __name__ == '__main__':
    rebuilt_tables = '--rebuilt-tables' in sys.argv[2:]
    persisted_free_space = '--persisted-free-space' in sys.argv[2:]
    check_file(sys.argv[1])
    for problem in problems:
        print(problem)
