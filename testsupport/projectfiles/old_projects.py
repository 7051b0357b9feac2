"""One small project survey, written as a project file of any layout version,
with the values that upgrading it to the current layout must derive.

Usage:
  /usr/bin/python3 old_projects.py write VERSION PATH
  /usr/bin/python3 old_projects.py expect VERSION
  /usr/bin/python3 old_projects.py derived PATH

VERSION is "old" (the layout before version 0, whose /global has no
"fileVersion") or 0, 1, 2, 3, 4 (the current layout).

  write    writes the survey to PATH in the layout of VERSION.
  expect   prints, as JSON, what the survey holds once a file of VERSION is
           upgraded to the current layout: the values that the upgrade steps
           derive (elecDispo and TXused of every status, the overload flags of
           every start, the stack stamps and stack counts of every result) and
           the versions of the file and of its tables. Every other value of an
           upgraded file equals that of the survey's version-4 file.
  derived  reads the same values from a file of the current layout and
           prints them the same way, so that an upgraded file can be compared
           with `expect`.

Every file persists its free space, as the project files of every version
were written before the current file-space settings.

The survey: 2 devices, 5 electrodes, statuses 1, 2 and 4 (status 4 has no
results), 7 channels, results 1, 2, 4 and 5 (two on the V channels of status 1
and two on those of status 2, each pair with different dispositions; result 5
has no I channel). Every start has 6 samples per channel, some of them exactly
+-maxRx, infinite or NaN. The data groups: result 1 has three stack stamps,
result 2 a single one (used flag 0), result 4 four V stamps and only two I
stamps, result 5 no stamps and 5 stacks.

How each layout differs from the next one (a file of version v carries the
differences of v and of every later version):
  old  /global has no "fileVersion"; "status" is at version 0 with the old
       status record; "results/results" is at version 0 with the old result
       record, whose "elecDispo" holds the disposition per result.
  0    /global has no committed types. "status" is at version 2 with
       "elecDispo" set and "TXused" 0 (not derived yet), as the first upgrade
       step leaves it.
  1    /timeseries/<status id> is the start's samples as one dataset (the
       compound of "data", with its "OriginalFile"); no overload flags are
       stored. "status" is at version 1 with the status record of version 1.
  2    "status" stays at version 1: "TXused" is not derived yet.
  3    A result's data group holds its stamps in "VstackStamples" and
       "IstackStamples", of the old stamp record (the committed
       "stackSampleType" from version 1 on, an uncommitted type of the same
       layout before); a group without stamps holds "NVStack" and "NIStack"
       instead of "NStackPos" and "NStackNeg".

Records of the older layouts (members at the offsets of the current records):
  old status record (table version 0): the current status record without
      "elecDispo" and "TXused", 328 bytes.
  status record of table version 1: the current status record without
      "TXused", 328 bytes. It keeps "elecDispo": the first upgrade step moved
      the dispositions onto the statuses, and rebuilding a version-1 table
      without it would set every disposition to 0.
  old result record (table version 0): the current result record followed by
      "elecDispo" (u8) at byte 456, 464 bytes.
  old stamp record: {"start": u64 at 0, "used": u8 at 8}, 16 bytes.

Every version's /global holds "MErrorUnit" (1) and the global grid ("origin",
"orientation"): no upgrade step creates them. The deflate filter on the
creation properties of /results/vectorData and the no-attributes hint of the
time-series and result datasets are left out: h5py cannot set them, and no
reader sees them.
"""

import json
import sys

import h5py
import numpy as np

from project_layout import COMMITTED, FILE_VERSION, RECORDS, TABLES

VERSIONS = ['old', '0', '1', '2', '3', '4']
OLD = -1  # the layout number of "old": one below version 0

ALL_ONES = 2**64 - 1
CURRENT_CHANNEL = 0
VOLTAGE_CHANNEL = 1

# --- The survey -----------------------------------------------------------

DEVICES = [
    {'ID': 1, 'type': 1, 'serial': 101, 'user_serial': 11},
    {'ID': 2, 'type': 2, 'serial': 202, 'user_serial': 12},
]

ELECTRODES = [
    {'ID': 1, 'deviceID': 1, 'latitude': 45.5, 'longitude': 4.25, 'raw_num': 1, 'raw_x': 0.0},
    {'ID': 2, 'deviceID': 1, 'latitude': 45.5, 'longitude': 4.5, 'raw_num': 2, 'raw_x': 10.0},
    {'ID': 3, 'deviceID': 2, 'latitude': 45.75, 'longitude': 4.25, 'raw_num': 1, 'raw_x': 20.0},
    {'ID': 4, 'deviceID': 2, 'latitude': 45.75, 'longitude': 4.5, 'raw_num': 2, 'raw_x': 30.0},
    {'ID': 5, 'deviceID': 2, 'latitude': 46.0, 'longitude': 4.75, 'raw_num': 3,
     'infinity': 1},
]

# Status 3 was deleted: the ids have a gap, so a status's row is not its id.
STATUSES = [
    {'ID': 1, 'deviceID': 1, 'startIndex': 0, 'start_time_s': 1_700_000_000,
     'start_time_ns': 250_000_000, 'sample_time_ns': 10_000_000, 'n_sample': 6,
     'tx_current': 1.5, 'RXVersion': 10300},
    {'ID': 2, 'deviceID': 2, 'startIndex': 0, 'start_time_s': 1_700_000_001,
     'start_time_ns': 0, 'sample_time_ns': 10_000_000, 'n_sample': 6, 'RXVersion': 10299},
    {'ID': 4, 'deviceID': 1, 'startIndex': 1, 'start_time_s': 1_700_003_600,
     'start_time_ns': 999_999_999, 'sample_time_s': 1, 'n_sample': 6, 'tx_current': 2.0},
]
STATUS_NEXT_ID = 5


def channel(ID, status, index, kind, max_rx, electrodes):
    a, b, m, n = electrodes
    return {'ID': ID, 'statusID': status, 'channelIndex': index, 'type': kind, 'maxRx': max_rx,
            'AID': a, 'BID': b, 'MID': m, 'NID': n, 'gain': 1.0}


# Status 2 numbers its channels 1 and 3; statuses 1 and 4 both have 0 and 1.
CHANNELS = [
    channel(1, 1, 0, CURRENT_CHANNEL, 10.0, (1, 2, 1, 2)),
    channel(2, 1, 1, VOLTAGE_CHANNEL, 2.5, (1, 2, 3, 4)),
    channel(3, 1, 2, VOLTAGE_CHANNEL, 5.0, (1, 2, 4, 5)),
    channel(4, 2, 1, VOLTAGE_CHANNEL, 1.0, (1, 2, 3, 5)),
    channel(5, 2, 3, VOLTAGE_CHANNEL, 0.5, (1, 2, 4, 3)),
    channel(6, 4, 0, CURRENT_CHANNEL, 8.0, (2, 1, 2, 1)),
    channel(7, 4, 1, VOLTAGE_CHANNEL, 4.0, (2, 1, 5, 4)),
]

INF = float('inf')
NAN = float('nan')

# Per start: the recording file, the PPS flags and the samples by channel index.
SAMPLES = {
    1: ('start-1.bin', [1, 0, 0, 0, 0, 1], {
        0: [0.0, 10.0, -10.0, 9.999999999999998, -12.0, 3.0],
        1: [2.5, -2.5, 2.4999999999999996, INF, NAN, -0.5],
        2: [-5.0, 1.0, 5.000000000000001, -4.0, 0.0, 5.0],
    }),
    2: ('start-2.bin', [0, 1, 0, 0, 0, 0], {
        1: [0.25, -1.0, 1.0, 0.999, -INF, 0.0],
        3: [0.5, 0.4, -0.5, -0.6, 0.1, 0.49999999999999994],
    }),
    4: ('relevé-4.bin', [1, 1, 0, 0, 1, 1], {
        0: [8.0, -8.0, 7.5, 0.0, 1.0, -9.0],
        1: [0.0, 0.0, 4.0, -4.0, 2.0, 100.0],
    }),
}

# Result 3 was deleted. Result 5 has no I channel.
RESULTS = [
    {'ID': 1, 'VchanID': 2, 'IchanID': 1, 'Sp': 0.125, 'Vdelay': 2, 'Vend': 6, 'Mdelay': 3,
     'pos': {'Vp': 1.25, 'In': 1.5, 'asc': {'M': 12.5}}, 'neg': {'Vp': -1.25, 'In': -1.5}},
    {'ID': 2, 'VchanID': 3, 'IchanID': 1, 'Sp': -0.25, 'injType': 1,
     'pos': {'Vp': 2.5, 'desc': {'colecole_tau': 0.5}}},
    {'ID': 4, 'VchanID': 4, 'IchanID': 1, 'Sp': 0.5, 'Voverload': 2, 'Ioverload': 1},
    {'ID': 5, 'VchanID': 5, 'IchanID': ALL_ONES, 'RXOnly': 1, 'DelayBeforeAcq': 65000},
]
RESULT_NEXT_ID = 6

# The electrode disposition that the old layout holds per result. Both
# statuses with results get theirs from their first result, which holds the
# higher value on status 1 and the lower one on status 2.
RESULT_DISPOSITIONS = {1: 7, 2: 3, 4: 5, 5: 9}

# The data group of every result. "stamps": the V and I stamps of the old
# layout as (start, used flag); "stacks": the stack count of the old layout
# for a group without stamps. "Vstack" and "Istack" give the row count of the
# stack datasets; without them, the group holds the stack sample counts.
DATA_GROUPS = {
    1: {'filters': [('Notch', 50), ('LowPass', 3)], 'curves': 3, 'polarization': 2,
        'Vstack': 4, 'Istack': 4,
        'stamps': ([(0, 1), (9, 1), (17, 1)], [(3, 1), (12, 1), (20, 1)])},
    2: {'postFilters': [('Médiane', 5)], 'Vstack': 5, 'Istack': 7,
        'stamps': ([(5, 0)], [(2, 1)])},
    4: {'StackNSampleV': 5, 'StackNSampleI': 5,
        'stamps': ([(0, 1), (10, 2), (20, 0), (30, 1)], [(1, 1), (11, 1)])},
    5: {'StackNSampleV': 6, 'StackNSampleI': 0, 'curves': 2, 'stacks': 5},
}

# --- What the upgrade derives --------------------------------------------


def dispositions():
    """Per status: the disposition of the first result (in row order) on one of
    its V channels; 0 for a status without results."""
    status_of_channel = {c['ID']: c['statusID'] for c in CHANNELS}
    first = {}
    for result in RESULTS:
        first.setdefault(status_of_channel[result['VchanID']], RESULT_DISPOSITIONS[result['ID']])
    return {s['ID']: first.get(s['ID'], 0) for s in STATUSES}


def transmitter_used():
    """Per status: whether it has a current (I) channel."""
    return {s['ID']: any(c['statusID'] == s['ID'] and c['type'] == CURRENT_CHANNEL
                         for c in CHANNELS) for s in STATUSES}


def overload_flags(status_id):
    """Per channel index of the start: |sample| >= the channel's maxRx."""
    max_rx = {c['channelIndex']: c['maxRx'] for c in CHANNELS if c['statusID'] == status_id}
    _, _, samples = SAMPLES[status_id]
    return {index: [abs(value) >= max_rx[index] for value in values]
            for index, values in samples.items()}


def stamp_pair(starts, j, n, single_stack_rows):
    """The two start samples of entry j of n: its own and its midpoint, the
    last one extrapolated from the one before, or from the stack length when
    it is the only entry."""
    if j < n - 1:
        return starts[j], (starts[j] + starts[j + 1]) // 2
    if n >= 2:
        return starts[j], (3 * starts[j] - starts[j - 1]) // 2
    return starts[0], starts[0] + single_stack_rows // 2


def converted_stamps(group):
    """The rows (Vstack, Istack, phase) that replace the old stamps. The
    survey's stamps are small and ascend, so none of the unsigned 64-bit sums
    and differences of the upgrade wraps around."""
    v_stamps, i_stamps = group['stamps']
    v_starts = [start for start, _ in v_stamps]
    i_starts = [start for start, _ in i_stamps]
    n = len(v_starts)
    rows = []
    for j, (_, used) in enumerate(v_stamps):
        v_pair = stamp_pair(v_starts, j, n, group.get('Vstack'))
        has_i = j + 1 < len(i_starts) if j < n - 1 else j < len(i_starts)
        i_pair = stamp_pair(i_starts, j, n, group.get('Istack')) if has_i else (0, 0)
        phases = (1, 2) if used else (0, 0)
        rows += [[v_pair[k], i_pair[k], phases[k]] for k in range(2)]
    return rows


def stack_counts(stacks):
    """(positive, negative) stacks: an odd count gives the extra one to the
    positive phase."""
    return stacks - stacks // 2, stacks // 2


def expected_after_upgrade():
    groups = DATA_GROUPS.items()
    used = transmitter_used()
    return {
        'fileVersion': FILE_VERSION,
        'tableVersions': {path: version for path, _, _, version in TABLES},
        'status': {str(ID): {'elecDispo': dispo, 'TXused': used[ID]}
                   for ID, dispo in dispositions().items()},
        'overload': {str(ID): {str(index): flags for index, flags in overload_flags(ID).items()}
                     for ID in SAMPLES},
        'stackStamples': {str(ID): converted_stamps(g) for ID, g in groups if 'stamps' in g},
        'stackCounts': {str(ID): dict(zip(('NStackPos', 'NStackNeg'), stack_counts(g['stacks'])))
                        for ID, g in groups if 'stacks' in g},
    }


def derived_values(path):
    """The values that `expected_after_upgrade` lists, read from a file of the
    current layout."""
    with h5py.File(path, 'r') as f:
        groups = f['results/vectorData'].items()
        return {
            'fileVersion': int(f['global'].attrs['fileVersion']),
            'tableVersions': {path: int(f[path].attrs['version']) for path, _, _, _ in TABLES},
            'status': {str(row['ID']): {'elecDispo': int(row['elecDispo']),
                                        'TXused': bool(row['TXused'])}
                       for row in f['status'][...]},
            'overload': {ID: {name[len('chan_'):]: [bool(flag) for flag in start['overload'][name]]
                              for name in start['overload'].dtype.names}
                         for ID, start in f['timeseries'].items()},
            'stackStamples': {ID: [[int(value) for value in row] for row in g['stackStamples'][...]]
                              for ID, g in groups if 'stackStamples' in g},
            'stackCounts': {ID: {name: int(g.attrs[name]) for name in ('NStackPos', 'NStackNeg')}
                            for ID, g in groups if 'NStackPos' in g.attrs},
        }


# --- Records of every layout ---------------------------------------------


def without(record, *names):
    size, members = RECORDS[record]
    return size, [member for member in members if member[0] not in names]


OLD_STATUS = without('Project_Status_t', 'elecDispo', 'TXused')
STATUS_V1 = without('Project_Status_t', 'TXused')
OLD_RESULT = (464, RECORDS['Project_Result_t'][1] + [('elecDispo', '|u1', 456)])
OLD_STAMP = (16, [('start', '<u8', 0), ('used', '|u1', 8)])


def record_dtype(record):
    """The numpy type of a record, given by name or as (size, members)."""
    size, members = RECORDS[record] if isinstance(record, str) else record
    return np.dtype({'names': [name for name, _, _ in members],
                     'formats': [member_dtype(kind) for _, kind, _ in members],
                     'offsets': [offset for _, _, offset in members], 'itemsize': size})


def member_dtype(kind):
    if kind in RECORDS:
        return record_dtype(kind)
    if kind == 'utf-8 string':
        return h5py.string_dtype('utf-8')
    return np.dtype(kind)


def fill(rows, index, values):
    """Sets the members named in `values` (nested records as dicts) of row
    `index`; every name must be a member."""
    for name, value in values.items():
        if isinstance(value, dict):
            fill(rows[name], index, value)
        else:
            rows[name][index] = value


def rows_of(dtype, records):
    rows = np.zeros(len(records), dtype)
    for index, record in enumerate(records):
        fill(rows, index, record)
    return rows


def numbered_rows(dtype, count, first):
    """`count` rows whose numeric members all hold distinct values."""
    rows = np.zeros(count, dtype)
    for position, name in enumerate(dtype.names):
        rows[name] = first + 10 * position + np.arange(count)
    return rows


# --- Writing a layout ------------------------------------------------------


# The status table of every layout: record and table version.
STATUS_TABLES = {
    OLD: (OLD_STATUS, 0), 0: ('Project_Status_t', 2), 1: (STATUS_V1, 1), 2: (STATUS_V1, 1),
    3: ('Project_Status_t', 2), 4: ('Project_Status_t', 2),
}


class Layout:
    """What a file of one layout version holds, by the differences above."""

    def __init__(self, version):
        self.number = VERSIONS.index(version) + OLD
        old = self.number == OLD
        self.status_record, self.status_version = STATUS_TABLES[self.number]
        self.result_record, self.result_version = (
            (OLD_RESULT, 0) if old else ('Project_Result_t', 1))
        self.has_file_version = not old
        self.dispositions_on_statuses = not old
        self.has_committed_types = self.number >= 1
        self.time_series_in_groups = self.number >= 2
        self.transmitter_derived = self.number >= 3
        self.current_stamps = self.number >= 4


def status_records(layout):
    records = [dict(s) for s in STATUSES]
    for record, dispo, used in zip(records, dispositions().values(), transmitter_used().values()):
        if layout.dispositions_on_statuses:
            record['elecDispo'] = dispo
        if layout.transmitter_derived:
            record['TXused'] = used
    return records


def result_records(layout):
    if layout.number != OLD:
        return RESULTS
    return [dict(r, elecDispo=RESULT_DISPOSITIONS[r['ID']]) for r in RESULTS]


def write_table(f, path, dtype, records, shuffle, version, next_id):
    table = f.create_dataset(path, data=rows_of(dtype, records), maxshape=(None,), chunks=(50,),
                             compression='gzip', compression_opts=9, shuffle=shuffle)
    table.attrs.create('version', version, dtype='<u8')
    table.attrs.create('next_id', next_id, dtype='<u8')


def write_tables(f, layout):
    shuffle = {path: shuffled for path, _, shuffled, _ in TABLES}
    for path, record, records, version, next_id in [
            ('devices', 'Project_Device_t', DEVICES, 0, len(DEVICES) + 1),
            ('electrodes', 'Project_Electrode_t', ELECTRODES, 0, len(ELECTRODES) + 1),
            ('status', layout.status_record, status_records(layout), layout.status_version,
             STATUS_NEXT_ID),
            ('channels', 'Project_Channel_t', CHANNELS, 0, len(CHANNELS) + 1),
            ('results/results', layout.result_record, result_records(layout),
             layout.result_version, RESULT_NEXT_ID)]:
        write_table(f, path, record_dtype(record), records, shuffle[path], version, next_id)


def write_global(f, layout):
    """Writes /global; returns the type of every result sub-dataset by the
    name of its committed type."""
    g = f.create_group('global')
    g.attrs.create('MErrorUnit', 1, dtype='u1')
    g.attrs.create('origin', [45.5, 4.25, 180.0], dtype='<f8')
    g.attrs.create('orientation', 12.5, dtype='<f8')
    if layout.has_file_version:
        g.attrs.create('fileVersion', layout.number, dtype='<u8')
    types = {name: record_dtype(record) for name, record in COMMITTED}
    if not layout.current_stamps:
        types['stackSampleType'] = record_dtype(OLD_STAMP)
    if layout.has_committed_types:
        for name, _ in COMMITTED:
            g[name] = types[name]
            types[name] = g[name]
    return types


def write_fixed(location, name, dtype, rows):
    """A fixed-length dataset as the project store makes it: chunks of at most
    1000 rows, shuffle, deflate 9."""
    return location.create_dataset(name, data=rows, dtype=dtype, chunks=(min(1000, len(rows)),),
                                   compression='gzip', compression_opts=9, shuffle=True)


def sample_dtype(indices):
    names = ['pps'] + [f'chan_{k}' for k in indices]
    return np.dtype({'names': names, 'formats': ['|u1'] + ['<f8'] * len(indices),
                     'offsets': [8 * j for j in range(len(names))], 'itemsize': 8 * len(names)})


def overload_dtype(indices):
    return np.dtype({'names': [f'chan_{k}' for k in indices], 'formats': ['|u1'] * len(indices),
                     'offsets': list(range(len(indices))), 'itemsize': len(indices)})


def write_start(timeseries, layout, status_id):
    original_file, pps, samples = SAMPLES[status_id]
    data = np.zeros(len(pps), sample_dtype(samples))
    data['pps'] = pps
    for index, values in samples.items():
        data[f'chan_{index}'] = values
    if not layout.time_series_in_groups:
        data_set = write_fixed(timeseries, str(status_id), data.dtype, data)
    else:
        start = timeseries.create_group(str(status_id))
        data_set = write_fixed(start, 'data', data.dtype, data)
        overload = np.zeros(len(pps), overload_dtype(samples))
        for index, flags in overload_flags(status_id).items():
            overload[f'chan_{index}'] = flags
        write_fixed(start, 'overload', overload.dtype, overload)
    data_set.attrs.create('OriginalFile', original_file, dtype=h5py.string_dtype('utf-8'))


def write_attribute(group, name, value):
    if isinstance(value, str):
        group.attrs.create(name, value, dtype=h5py.string_dtype('utf-8'))
    else:
        group.attrs.create(name, value, dtype='<u8')


def write_filters(group, name, filters, committed):
    rows = np.zeros(len(filters), record_dtype('Project_Filter_t'))
    rows['name'] = [text for text, _ in filters]
    rows['scale'] = [scale for _, scale in filters]
    write_fixed(group, name, committed, rows)


def write_stamps(group, layout, model, types):
    if layout.current_stamps:
        rows = np.array([tuple(row) for row in converted_stamps(model)],
                        record_dtype('Project_stack_sample_t'))
        write_fixed(group, 'stackStamples', types['stackSampleType'], rows)
        return
    for name, stamps in zip(('VstackStamples', 'IstackStamples'), model['stamps']):
        rows = np.array(stamps, record_dtype(OLD_STAMP))
        write_fixed(group, name, types['stackSampleType'], rows)


def write_stack_counts(group, layout, stacks):
    if layout.current_stamps:
        positive, negative = stack_counts(stacks)
        write_attribute(group, 'NStackPos', positive)
        write_attribute(group, 'NStackNeg', negative)
    else:
        write_attribute(group, 'NVStack', stacks)
        write_attribute(group, 'NIStack', stacks)


def write_data_group(vector_data, layout, result_id, model, types):
    group = vector_data.create_group(str(result_id))
    write_attribute(group, 'version', 0)
    for name in ('StackNSampleV', 'StackNSampleI'):
        if name in model:
            write_attribute(group, name, model[name])
    for name, text in (('psExtractor', 'LinearDrift'), ('frontDetector', 'ThresholdFront'),
                       ('origFile', f'relevé-{result_id}.res'), ('seqFile', 'dipole.seq')):
        write_attribute(group, name, text)
    for name in ('filters', 'postFilters'):
        if name in model:
            write_filters(group, name, model[name], types['filterType'])
    for name, committed in (('polarization', 'polarizationType'), ('curves', 'curveType'),
                            ('Vstack', 'stackType'), ('Istack', 'stackType')):
        if name in model:
            rows = numbered_rows(record_dtype(dict(COMMITTED)[committed]), model[name], result_id)
            write_fixed(group, name, types[committed], rows)
    if 'stamps' in model:
        write_stamps(group, layout, model, types)
    else:
        write_stack_counts(group, layout, model['stacks'])


def write_project(version, path):
    layout = Layout(version)
    with h5py.File(path, 'w', fs_strategy='fsm', fs_persist=True, fs_threshold=1) as f:
        write_tables(f, layout)
        types = write_global(f, layout)
        timeseries = f.create_group('timeseries')
        for status_id in SAMPLES:
            write_start(timeseries, layout, status_id)
        vector_data = f.create_group('results/vectorData')
        for result_id, model in DATA_GROUPS.items():
            write_data_group(vector_data, layout, result_id, model, types)


def json_text(values):
    return json.dumps(values, indent=1, sort_keys=True)


def main(arguments):
    if len(arguments) == 3 and arguments[0] == 'write' and arguments[1] in VERSIONS:
        write_project(arguments[1], arguments[2])
    elif len(arguments) == 2 and arguments[0] == 'expect' and arguments[1] in VERSIONS:
        print(json_text(expected_after_upgrade()))
    elif len(arguments) == 2 and arguments[0] == 'derived':
        print(json_text(derived_values(arguments[1])))
    else:
        sys.exit(f'usage: old_projects.py write VERSION PATH | expect VERSION | derived PATH '
                 f'(VERSION one of {", ".join(VERSIONS)}); got {" ".join(arguments)}')


if __name__ == '__main__':
    main(sys.argv[1:])
