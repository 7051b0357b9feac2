/*
 * Sets and reports the line parameters of a USB link through the ftd2xx driver. The setters for
 * baud rate, framing, flow control, DTR and RTS act only while isActive() holds and otherwise drop
 * the value without keeping it. Getters for framing, flow control, DTR and RTS answer from the
 * fields those setters fill, whereas buffer counts, DSR and versions are asked of the driver at
 * each call.
 */
#include "devicelink/TPortUSB.h"
#include "devicelink/TUSBVersion.h"
#include "platform/ftd2xx/Ftd2xx.h"

#include <algorithm>

namespace {

constexpr std::uint8_t XON = 0x11;
constexpr std::uint8_t XOFF = 0x13;
constexpr unsigned LONGEST_LATENCY = 255;

} // namespace

// Only records the state that getDeviceLinkOpen reports; no driver call is made here.
void TPortUSB::setDeviceLinkOpen(unsigned value) {
    m_open_state = static_cast<int>(value);
}

void TPortUSB::setPortNumber(unsigned) {}

void TPortUSB::setBaudRate(unsigned value) {
    if (isActive()) {
        ftd2xx::setBaudRate(m_handle, value);
    }
}

// The driver takes the three settings in one call, so changing one sends the other two again from
// their fields. The callers check isActive() first; this method does not.
void TPortUSB::applyDataCharacteristics() {
    ftd2xx::setDataCharacteristics(m_handle, static_cast<std::uint8_t>(m_data_bits),
                                   static_cast<std::uint8_t>(m_stop_bits),
                                   static_cast<std::uint8_t>(m_parity));
}

void TPortUSB::setParity(unsigned value) {
    if (isActive()) {
        // A value outside PARITY_ODD to PARITY_SPACE becomes PARITY_NONE.
        m_parity = value >= ftd2xx::PARITY_ODD && value <= ftd2xx::PARITY_SPACE
                       ? static_cast<int>(value)
                       : ftd2xx::PARITY_NONE;
        applyDataCharacteristics();
    }
}

void TPortUSB::setDataBits(unsigned value) {
    if (isActive()) {
        // Only 7 and 8 are used: a request for 5 gives 8.
        m_data_bits = value == 7 ? 7 : 8;
        applyDataCharacteristics();
    }
}

void TPortUSB::setStopBits(unsigned value) {
    if (isActive()) {
        m_stop_bits = value == 2 ? ftd2xx::STOP_BITS_2 : ftd2xx::STOP_BITS_1;
        applyDataCharacteristics();
    }
}

// `flag` refers to one of the three mode fields. The modes exclude each other, and switching one
// off ends flow control altogether: with RTS/CTS on, setXonXoff(0) also clears m_rts_cts and sends
// FLOW_NONE.
void TPortUSB::chooseFlowControl(int& flag, unsigned on, std::uint16_t mode) {
    if (!isActive()) {
        return;
    }
    // These clears must come before `flag` is set, since it aliases one of the three.
    m_xon_xoff = 0;
    m_dtr_dsr = 0;
    m_rts_cts = 0;
    flag = on != 0 ? 1 : 0;
    m_no_flow = on != 0 ? 0 : 1;
    const bool software = on != 0 && mode == ftd2xx::FLOW_XON_XOFF;
    ftd2xx::setFlowControl(m_handle, on != 0 ? mode : ftd2xx::FLOW_NONE, software ? XON : 0,
                           software ? XOFF : 0);
}

void TPortUSB::setXonXoff(unsigned value) {
    chooseFlowControl(m_xon_xoff, value, ftd2xx::FLOW_XON_XOFF);
}

void TPortUSB::setDtrDsr(unsigned value) {
    chooseFlowControl(m_dtr_dsr, value, ftd2xx::FLOW_DTR_DSR);
}

void TPortUSB::setRtsCts(unsigned value) {
    chooseFlowControl(m_rts_cts, value, ftd2xx::FLOW_RTS_CTS);
}

void TPortUSB::setDtr(unsigned value) {
    if (isActive()) {
        m_dtr = static_cast<int>(value);
        if (value != 0) {
            ftd2xx::setDtr(m_handle);
        } else {
            ftd2xx::clearDtr(m_handle);
        }
    }
}

void TPortUSB::setRts(unsigned value) {
    if (isActive()) {
        m_rts = static_cast<int>(value);
        if (value != 0) {
            ftd2xx::setRts(m_handle);
        } else {
            ftd2xx::clearRts(m_handle);
        }
    }
}

void TPortUSB::setLatency(unsigned value) {
    // The limit is applied before narrowing to 8 bits: 300 becomes 255, where a bare cast would
    // give 44.
    ftd2xx::setLatencyTimer(m_handle, static_cast<std::uint8_t>(std::min(value, LONGEST_LATENCY)));
}

int TPortUSB::getSpaceUsedInRxBuffer() {
    if (!isActive()) {
        return -1;
    }
    std::uint32_t waiting = 0;
    ftd2xx::getQueueStatus(m_handle, waiting);
    return static_cast<int>(waiting);
}

int TPortUSB::getSpaceUsedInTxBuffer() {
    if (!isActive()) {
        return -1;
    }
    std::uint32_t received = 0;
    std::uint32_t unsent = 0;
    std::uint32_t event = 0;
    ftd2xx::getStatus(m_handle, received, unsent, event);
    return static_cast<int>(unsent);
}

int TPortUSB::getDeviceLinkOpen() {
    return m_open_state;
}

int TPortUSB::getPortNumber() {
    return 0;
}

int TPortUSB::getBaudRate() {
    return 0;
}

int TPortUSB::getDataBits() {
    return m_data_bits == 7 ? 7 : 8;
}

int TPortUSB::getStopBits() {
    // m_stop_bits holds the driver's code, not the number of bits, so it is translated back.
    return m_stop_bits == ftd2xx::STOP_BITS_2 ? 2 : 1;
}

int TPortUSB::getXonXoff() {
    return m_xon_xoff;
}

int TPortUSB::getParity() {
    return m_parity;
}

int TPortUSB::getDtrDsr() {
    return m_dtr_dsr;
}

int TPortUSB::getDtr() {
    return m_dtr;
}

int TPortUSB::getRts() {
    return m_rts;
}

int TPortUSB::getDsr() {
    std::uint32_t status = 0;
    ftd2xx::getModemStatus(m_handle, status);
    return (status & ftd2xx::MODEM_STATUS_DSR) != 0 ? 1 : 0;
}

int TPortUSB::getMaximalSpeed() {
    return static_cast<int>(USB_MAX_SPEED);
}

std::string TPortUSB::getInterfaceName() {
    return "USB";
}

std::string TPortUSB::getDriverVersion() {
    if (!isActive()) {
        return "NA";
    }
    std::uint32_t driver = 0;
    if (ftd2xx::getDriverVersion(m_handle, driver) != ftd2xx::Status::ok) {
        return "Unknown";
    }
    std::string text = "DRV v" + TUSBVersion::fromWord(driver).toString();
    std::uint32_t library = 0;
    // The library line is optional: when its version cannot be read, the driver line is returned
    // alone.
    if (ftd2xx::getLibraryVersion(library) == ftd2xx::Status::ok) {
        text += "\nDLL v" + TUSBVersion::fromWord(library).toString();
    }
    return text;
}
