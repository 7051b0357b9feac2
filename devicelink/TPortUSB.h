#pragma once

#include "devicelink/TPortVirt.h"
#include "platform/ftd2xx/Ftd2xxTypes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

// The link to a resistivity meter through an FTDI USB serial converter: the
// first converter found, through the converter layer (platform/ftd2xx).
//
// "Active" below means the open state is not 0 (an open that failed leaves
// it at -1, which counts); "open" means it is above 0 (isDeviceLinkOpen).
// Operations on a link that is not open throw std::runtime_error with the
// short "Port err." texts; waits for the meter end with a failure after a
// bounded time and sleep between their looks at the converter.
class TPortUSB : public TPortVirt {
public:
    // The highest line speed of the link.
    static constexpr unsigned USB_MAX_SPEED = 273000;
    // Rounds of the speed handshake (20 probes, then ESC) before setBaud gives up.
    static constexpr int SPEED_ROUNDS = 3;
    // Milliseconds a byte may take to leave the converter in putCom.
    static constexpr int TX_DRAIN_TIMEOUT = 5000;
    // Milliseconds between two looks at the converter's queues while waiting.
    static constexpr int POLL_INTERVAL = 1;

    // Closed; `clock` must outlive the port.
    explicit TPortUSB(LinkClock& clock = LinkClock::steady());
    // Closes the link and releases the converter.
    ~TPortUSB() override;

    // The number of connected converters; 0 when the query fails.
    static int isUsbDevicePresent();

    bool setFunction(std::uint8_t command, int timeout) override;
    bool setCommand(std::uint8_t command, int timeout) override;
    // Waits for `text` in what arrives; false when it has not come within
    // LONG_TIMEOUT milliseconds.
    bool waitString(const std::string& text) override;
    void clearRxBuffer() override;
    void clearTxBuffer() override;
    long writeByte(std::uint8_t value) override;
    long readByteBufferTimed(std::span<char> buffer, int timeout) override;
    long readByteTimed(int timeout) override;
    long readByte() override;
    void putCom(std::uint8_t value) override;
    std::uint8_t getCom() override;
    void getSCom(std::span<char> buffer) override;
    int readBufferTimed(std::span<char> buffer, int timeout) override;
    void close() override;
    bool getStringWoCr(std::string& text, int maxBytes, int timeout) override;
    bool getPrompt() override;
    int open(const std::function<bool()>& prompt, int openValue, int baudRate,
             const std::string& firstText, bool flag, const std::string& secondText,
             int bytePause) override;
    bool setBaud(std::string& first, std::string& second) override;
    void setDeviceLinkOpen(unsigned value) override;
    void setPortNumber(unsigned value) override;
    void setBaudRate(unsigned value) override;
    void setParity(unsigned value) override;
    void setDataBits(unsigned value) override;
    void setStopBits(unsigned value) override;
    void setXonXoff(unsigned value) override;
    void setDtrDsr(unsigned value) override;
    void setRtsCts(unsigned value) override;
    void setDtr(unsigned value) override;
    void setRts(unsigned value) override;
    void setLatency(unsigned value) override;
    int getSpaceUsedInRxBuffer() override;
    int getSpaceUsedInTxBuffer() override;
    int getDeviceLinkOpen() override;
    int getPortNumber() override;
    int getBaudRate() override;
    int getDataBits() override;
    int getStopBits() override;
    int getXonXoff() override;
    int getParity() override;
    int getDtrDsr() override;
    int getDtr() override;
    int getRts() override;
    int getDsr() override;
    int getMaximalSpeed() override;
    std::string getInterfaceName() override;
    std::string getDriverVersion() override;

private:
    bool isActive() const { return m_open_state != 0; }
    bool openFirstConverter();
    void releaseConverter();
    long readInto(std::span<char> buffer);
    long readOne();
    // Writes until the converter takes the byte; throws `closedMessage`
    // when the link is not open before an attempt.
    void writeRepeated(std::uint8_t value, const char* closedMessage);
    // Waits until `ready`; false after `timeout` milliseconds; throws
    // `closedMessage` when the link stops being open.
    bool waitFor(const std::function<bool()>& ready, const char* closedMessage, int timeout);
    bool synchroniseCommand(int timeout);
    void drainInput();
    std::uint8_t probeSpeed();
    bool escapeToPrompt();
    bool readIdentification(std::string& first, std::string& second);
    void applyDataCharacteristics();
    void chooseFlowControl(int& flag, unsigned on, std::uint16_t mode);

    ftd2xx::Handle m_handle = ftd2xx::Handle::none;
    int m_data_bits = 8;
    int m_stop_bits = 0;
    int m_parity = 0;
    int m_xon_xoff = 0;
    int m_dtr_dsr = 0;
    int m_rts_cts = 0;
    int m_no_flow = 1;
    int m_open_state = 0;
    int m_dtr = 0;
    int m_rts = 0;
    int m_byte_pause = 0;
    // The line speed given to open, to which the speed handshake returns.
    unsigned m_open_baud_rate = 0;
};
