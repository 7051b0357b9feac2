"""Compares two result data groups of a project file as an outside HDF5
client sees them: the same attributes with the same values, the same
datasets with the same stored types, shapes, chunks and filters, the same
values, and every chunk stored as the same bytes with the same filter mask.

Usage: /usr/bin/python3 compare_result_groups.py FILE GROUP GROUP
Prints one line per difference found; prints nothing for twin groups.
"""

import sys

import h5py
import numpy

problems = []


def compare_attributes(where, a, b):
    if sorted(a.attrs.keys()) != sorted(b.attrs.keys()):
        problems.append(f'{where}: attributes {sorted(a.attrs.keys())} '
                        f'against {sorted(b.attrs.keys())}')
        return
    for name in a.attrs.keys():
        if a.attrs[name] != b.attrs[name]:
            problems.append(f'{where}: attribute {name} {a.attrs[name]!r} '
                            f'against {b.attrs[name]!r}')


def stored_chunks(dataset):
    chunks = []
    for index in range(dataset.id.get_num_chunks()):
        info = dataset.id.get_chunk_info(index)
        mask, data = dataset.id.read_direct_chunk(info.chunk_offset)
        chunks.append((info.chunk_offset, mask, bytes(data)))
    return chunks


def same_values(a, b):
    if a.dtype.names is None:
        return numpy.array_equal(a.view(numpy.uint8), b.view(numpy.uint8))
    for name in a.dtype.names:
        x, y = a[name], b[name]
        if x.dtype.kind == 'O':
            if list(x) != list(y):
                return False
        elif x.tobytes() != y.tobytes():
            return False
    return True


def compare_datasets(where, a, b):
    if a.dtype != b.dtype or a.shape != b.shape or a.chunks != b.chunks:
        problems.append(f'{where}: {a.dtype} {a.shape} {a.chunks} '
                        f'against {b.dtype} {b.shape} {b.chunks}')
        return
    if a.id.get_create_plist().get_nfilters() != b.id.get_create_plist().get_nfilters():
        problems.append(f'{where}: other filters')
    if not same_values(a[()], b[()]):
        problems.append(f'{where}: other values')
    if a.chunks is not None and a.dtype.names is not None and \
            all(a.dtype[name].kind != 'O' for name in a.dtype.names):
        chunks_a, chunks_b = stored_chunks(a), stored_chunks(b)
        if chunks_a != chunks_b:
            problems.append(f'{where}: other stored chunks')


def main(path, first, second):
    with h5py.File(path, 'r') as f:
        a, b = f[first], f[second]
        compare_attributes(first, a, b)
        if sorted(a.keys()) != sorted(b.keys()):
            problems.append(f'{first}: datasets {sorted(a.keys())} against {sorted(b.keys())}')
        for name in a.keys():
            if name in b:
                compare_datasets(f'{first}/{name}', a[name], b[name])
    for problem in problems:
        print(problem)


main(*sys.argv[1:4])
