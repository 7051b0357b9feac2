"""Checks a project file as an outside HDF5 client sees it, against the
layout of the project file format: root objects, indexed tables (types,
member offsets, chunks, filters, attributes, ids), the committed types of
/global, the file's attributes and its file-space strategy.

Usage: /usr/bin/python3 check_layout.py FILE
Prints one line per difference found; prints nothing for a conforming file.
"""

import sys

import h5py

# Record layouts: record size, then (member, numpy type or nested record,
# byte offset) in member order. Booleans are one-byte unsigned integers.
RECORDS = {
    'Project_Device_t': (16, [
        ('ID', '<u8', 0), ('type', '<u2', 8), ('serial', '<u2', 10), ('user_serial', '<u2', 12),
    ]),
    'Project_Electrode_t': (96, [
        ('ID', '<u8', 0), ('deviceID', '<u8', 8), ('latitude', '<f8', 16),
        ('longitude', '<f8', 24), ('altitude', '<f8', 32), ('depth', '<f8', 40),
        ('raw_num', '<u8', 48), ('raw_x', '<f8', 56), ('raw_y', '<f8', 64), ('raw_z', '<f8', 72),
        ('raw_depth', '<f8', 80), ('infinity', '|u1', 88),
    ]),
    'Project_Channel_t': (104, [
        ('ID', '<u8', 0), ('statusID', '<u8', 8), ('channelIndex', '<u8', 16), ('AID', '<u8', 24),
        ('BID', '<u8', 32), ('MID', '<u8', 40), ('NID', '<u8', 48), ('type', '|u1', 56),
        ('rsCheck', '<f8', 64), ('maxRx', '<f8', 72), ('gain', '<f8', 80), ('offset', '<f8', 88),
        ('gainIndex', '|u1', 96), ('ABUsed', '|u1', 97), ('MNUsed', '|u1', 98),
        ('gapFiller', '|u1', 99),
    ]),
    'Project_Status_t': (328, [
        ('ID', '<u8', 0), ('deviceID', '<u8', 8), ('startIndex', '<u8', 16),
        ('gmt_offset', '<i4', 24), ('multi_tx', '<i4', 28), ('rx_bat', '<f8', 32),
        ('rx_temp', '<f8', 40), ('tx_bat', '<f8', 48), ('tx_temp', '<f8', 56),
        ('gps_lat', '<f8', 64), ('gps_long', '<f8', 72), ('gps_alt', '<f8', 80),
        ('local_x', '<f8', 88), ('local_y', '<f8', 96), ('sample_time_s', '<i8', 104),
        ('start_time_s', '<i8', 112), ('sample_time_ns', '<i4', 120),
        ('start_time_ns', '<i4', 124), ('n_sample', '<u8', 128), ('tx_current', '<f8', 136),
        ('raw_orientation', '<f8', 144), ('VAB', '<f8', 152), ('VABMaxTx', '<f8', 160),
        ('spacing', '<f8', 168), ('trigSynchro', '<u4', 176), ('trigOffset', '<u4', 180),
        ('stackMin', '<u4', 184), ('stackMax', '<u4', 188), ('crenErrorRho', '<f8', 192),
        ('crenErrorM', '<f8', 200), ('quadMeasured', '<i4', 208), ('quadN', '<i4', 212),
        ('remoteQuadN', '<i4', 216), ('gapFillerN', '<i4', 220), ('injectionMinN', '<i4', 224),
        ('skippedQuadN', '<i4', 228), ('skippedElecN', '<i4', 232), ('firstQuadId', '<i4', 236),
        ('lastQuadId', '<i4', 240), ('elecN', '<i4', 244), ('firstElecId', '<i4', 248),
        ('lastElecId', '<i4', 252), ('injectionN', '<i4', 256), ('samrelN', '<u4', 260),
        ('switchFirstElecId', '<i4', 264), ('switchLastElecId', '<i4', 268),
        ('TXVersion', '<i4', 272), ('RXVersion', '<i4', 276),
        ('continuousSurveyMarker', '|u1', 280), ('computeFilter', '|u1', 281),
        ('VMNRequest', '|u1', 282), ('VABRequest', '|u1', 283), ('TXRegType', '|u1', 284),
        ('timeSet', '|u1', 285), ('timeMode', '|u1', 286), ('switchType', '|u1', 287),
        ('startSynchro', '|u1', 288), ('sequenceType', '|u1', 289), ('remoteType', '|u1', 290),
        ('scriptCmdIndex', '|u1', 291), ('waitRSCheck', '|u1', 292),
        ('continuousSurvey', '|u1', 293), ('continuousSurveyGps', '|u1', 294),
        ('copyOrMoveUsb', '|u1', 295), ('typeOfSyncMultiSeq', '|u1', 296),
        ('statRegC', '|u1', 297), ('statRegI', '|u1', 298), ('statRegP', '|u1', 299),
        ('emergency', '|u1', 300), ('overCurrent', '|u1', 301), ('openLine', '|u1', 302),
        ('overHeat', '|u1', 303), ('lowBat', '|u1', 304), ('gainAuto', '|u1', 305),
        ('alarm', '|u1', 306), ('shutdownRS', '|u1', 307), ('com0', '|u1', 308),
        ('com1', '|u1', 309), ('RS485', '|u1', 310), ('wifi', '|u1', 311), ('gps', '|u1', 312),
        ('lastDataStored', '|u1', 313), ('RSCheckStored', '|u1', 314),
        ('RSCheckSaved', '|u1', 315), ('TXInAsked', '|u1', 316), ('monitoring', '|u1', 317),
        ('batExt', '|u1', 318), ('switchError', '|u1', 319), ('switchQuosh', '|u1', 320),
        ('TXBatExt', '|u1', 321), ('elecDispo', '|u1', 322), ('TXused', '|u1', 323),
    ]),
    'Project_Result_t': (456, [
        ('ID', '<u8', 0), ('VchanID', '<u8', 8), ('IchanID', '<u8', 16), ('Sp', '<f8', 24),
        ('stderr_Sp', '<f8', 32), ('Vdelay', '<u8', 40), ('Vend', '<u8', 48),
        ('Mdelay', '<u8', 56), ('PPSdesync', '<i4', 64), ('polarizationType', '|u1', 68),
        ('computationType', '|u1', 69), ('noisy', '|u1', 70), ('useIpos', '|u1', 71),
        ('lostPPS', '|u1', 72), ('ignore', '|u1', 73), ('ignoreM', '|u1', 74),
        ('RXOnly', '|u1', 75), ('Voverload', '<u8', 80), ('Ioverload', '<u8', 88),
        ('statFunction', '|u1', 96), ('injType', '|u1', 97), ('WaterDepth', '<f8', 104),
        ('WaterResistivity', '<f8', 112), ('SamrelNumber', '<u4', 120),
        ('TrigSyncChannel', '<u4', 124), ('Spacing10cm', '<u2', 128),
        ('SounderOffset', '<u2', 130), ('DelayBeforeAcq', '<u2', 132),
        ('pos', 'Project_Result_Polarity_t', 136), ('neg', 'Project_Result_Polarity_t', 296),
    ]),
    'Project_Result_Polarity_t': (160, [
        ('Vp', '<f8', 0), ('stderr_Vp', '<f8', 8), ('In', '<f8', 16), ('stderr_In', '<f8', 24),
        ('asc', 'Project_Result_Phase_t', 32), ('desc', 'Project_Result_Phase_t', 96),
    ]),
    'Project_Result_Phase_t': (64, [
        ('M', '<f8', 0), ('stderr_M', '<f8', 8), ('colecole_M', '<f8', 16),
        ('stderr_colecole_M', '<f8', 24), ('colecole_c', '<f8', 32),
        ('stderr_colecole_c', '<f8', 40), ('colecole_tau', '<f8', 48),
        ('stderr_colecole_tau', '<f8', 56),
    ]),
    'Project_Curve_t': (64, [
        ('pos_asc', '<f8', 0), ('stderr_pos_asc', '<f8', 8), ('pos_desc', '<f8', 16),
        ('stderr_pos_desc', '<f8', 24), ('neg_asc', '<f8', 32), ('stderr_neg_asc', '<f8', 40),
        ('neg_desc', '<f8', 48), ('stderr_neg_desc', '<f8', 56),
    ]),
    'Project_Polarization_t': (72, [
        ('time', '<u8', 0), ('pos_asc', '<f8', 8), ('stderr_pos_asc', '<f8', 16),
        ('pos_desc', '<f8', 24), ('stderr_pos_desc', '<f8', 32), ('neg_asc', '<f8', 40),
        ('stderr_neg_asc', '<f8', 48), ('neg_desc', '<f8', 56), ('stderr_neg_desc', '<f8', 64),
    ]),
    'Project_Stack_t': (16, [('value', '<f8', 0), ('error', '<f8', 8)]),
    'Project_stack_sample_t': (24, [('Vstack', '<u8', 0), ('Istack', '<u8', 8), ('phase', '|u1', 16)]),
    'Project_Filter_t': (32, [('scale', '<u8', 0), ('name', 'utf-8 string', 8)]),
}

# Indexed tables: path, record, shuffle before deflate, version.
TABLES = [
    ('devices', 'Project_Device_t', False, 0),
    ('electrodes', 'Project_Electrode_t', False, 0),
    ('status', 'Project_Status_t', True, 2),
    ('channels', 'Project_Channel_t', True, 0),
    ('results/results', 'Project_Result_t', True, 1),
]

COMMITTED = [
    ('curveType', 'Project_Curve_t'),
    ('polarizationType', 'Project_Polarization_t'),
    ('stackType', 'Project_Stack_t'),
    ('stackSampleType', 'Project_stack_sample_t'),
    ('filterType', 'Project_Filter_t'),
]

ROOT = {'devices', 'electrodes', 'status', 'channels', 'timeseries', 'results', 'global'}
FILE_VERSION = 4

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
    if ds.shuffle != shuffle:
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
        if strategy != (h5py.h5f.FSPACE_STRATEGY_FSM_AGGR, True, 1):
            report('/', f'file-space strategy {strategy}, expected FSM_AGGR, persistent, 1')


if __name__ == '__main__':
    check_file(sys.argv[1])
    for problem in problems:
        print(problem)
