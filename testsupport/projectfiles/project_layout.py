"""The layout of the current project file format (file version 4), as an
outside HDF5 client sees it: the record of every table and committed type,
the indexed tables, the committed types of /global and the root objects.

Shared by the layout checker of the storage tests and by the generator of
project files of older layouts (old_projects.py).
"""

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

# Committed types of /global: name, record.
COMMITTED = [
    ('curveType', 'Project_Curve_t'),
    ('polarizationType', 'Project_Polarization_t'),
    ('stackType', 'Project_Stack_t'),
    ('stackSampleType', 'Project_stack_sample_t'),
    ('filterType', 'Project_Filter_t'),
]

# The objects at the root of the file, and the layout version that /global's
# "fileVersion" holds.
ROOT = {'devices', 'electrodes', 'status', 'channels', 'timeseries', 'results', 'global'}
FILE_VERSION = 4
