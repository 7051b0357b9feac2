#include "signalcore/model/Result_Reader.h"

double Result_Reader::getGridOrientationRaw(bool isV) const {
    return getGridOrientation(isV);
}

double Result_Reader::getElectrodeRawX(ElectrodeName electrode) const {
    return getElectrodeX(electrode);
}

double Result_Reader::getElectrodeRawY(ElectrodeName electrode) const {
    return getElectrodeY(electrode);
}

double Result_Reader::getElectrodeRawZ(ElectrodeName electrode) const {
    return getElectrodeZ(electrode);
}

double Result_Reader::getElectrodeRawDepth(ElectrodeName electrode) const {
    return getElectrodeDepth(electrode);
}
