#pragma once

#include "devicelink/LinkClock.h"
#include "devicelink/TransferProgress.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>

class ProgressCallback;

// The serial link to a resistivity meter, and the protocols that move whole
// data sets over it. The concrete links implement the byte-level operations
// (the pure virtual ones); this class builds on them:
// - the C protocol sends or receives a buffer in blocks of at most 528 bytes
//   with numbered, echoed block requests and, on reception, a 16-bit sum;
// - the protocols a and b receive 34-byte frames (a header with a 2-bit
//   sequence number and a data count, 32 data bytes, an 8-bit sum);
// - autoBaud checks whether the meter answers at the line's speed, getString
//   reads one text line.
// Every transfer polls the caller's ProgressCallback: a cancellation closes
// the link and returns quietly. A transfer that fails closes the link before
// its exception leaves. Bad blocks and frames are asked for again, at most
// MAX_REPEATS times in a row. Every wait is bounded.
//
// The transfer buffer holds the bytes of the last transfer: loads empty it
// and append what they receive, sends send it, saveToFile and copyStream hand
// it on. Multi-byte values on the wire are little-endian.
class TPortVirt {
public:
    enum class TypePort : int { usb = 0, wifi = 1 };

    // Data bytes in a frame of the protocols a and b.
    static constexpr int NB_DATA_XBT = 32;
    // Milliseconds allowed for each identification line of the speed handshake.
    static constexpr int SHORT_TIMEOUT = 15000;
    // Milliseconds of the longest waits for the meter.
    static constexpr int LONG_TIMEOUT = 300000;
    // Exchanges repeated in a row after which an operation gives up.
    static constexpr int MAX_REPEATS = 100;
    // The most bytes one transfer may move, either way: 256 MiB, far above a
    // meter's whole memory. A meter announcing more is refused.
    static constexpr int MAX_TRANSFER_BYTES = 256 * 1024 * 1024;
    // Data bytes of a C block at most.
    static constexpr int C_BLOCK_SIZE = 528;

    // `clock` must outlive the port.
    explicit TPortVirt(LinkClock& clock = LinkClock::steady());
    TPortVirt(const TPortVirt&) = delete;
    TPortVirt& operator=(const TPortVirt&) = delete;
    // Leaves the link as it is: concrete links close it themselves.
    virtual ~TPortVirt() = default;

    // The byte-level operations, in slot order.
    virtual void putSCom(std::span<const char> buffer);
    virtual bool setFunction(std::uint8_t command, int timeout) = 0;
    virtual bool setCommand(std::uint8_t command, int timeout) = 0;
    virtual bool waitString(const std::string& text) = 0;
    virtual void clearRxBuffer() = 0;
    virtual void clearTxBuffer() = 0;
    virtual long writeByte(std::uint8_t value) = 0;
    virtual long readByteBufferTimed(std::span<char> buffer, int timeout) = 0;
    virtual long readByteTimed(int timeout) = 0;
    virtual long readByte() = 0;
    virtual void putCom(std::uint8_t value) = 0;
    virtual std::uint8_t getCom() = 0;
    virtual void getSCom(std::span<char> buffer) = 0;
    virtual int readBufferTimed(std::span<char> buffer, int timeout) = 0;
    virtual void close() = 0;
    virtual bool getStringWoCr(std::string& text, int maxBytes, int timeout) = 0;
    virtual bool getPrompt() = 0;
    virtual int open(const std::function<bool()>& prompt, int openValue, int baudRate,
                     const std::string& firstText, bool flag, const std::string& secondText,
                     int bytePause) = 0;
    virtual bool setBaud(std::string& first, std::string& second) = 0;
    virtual void setDeviceLinkOpen(unsigned value) = 0;
    virtual void setPortNumber(unsigned value) = 0;
    virtual void setBaudRate(unsigned value) = 0;
    virtual void setParity(unsigned value) = 0;
    virtual void setDataBits(unsigned value) = 0;
    virtual void setStopBits(unsigned value) = 0;
    virtual void setXonXoff(unsigned value) = 0;
    virtual void setDtrDsr(unsigned value) = 0;
    virtual void setRtsCts(unsigned value) = 0;
    virtual void setDtr(unsigned value) = 0;
    virtual void setRts(unsigned value) = 0;
    virtual void setLatency(unsigned value) = 0;
    virtual int getSpaceUsedInRxBuffer() = 0;
    virtual int getSpaceUsedInTxBuffer() = 0;
    virtual int getDeviceLinkOpen() = 0;
    virtual bool isDeviceLinkOpen();
    virtual int getPortNumber() = 0;
    virtual int getBaudRate() = 0;
    virtual int getDataBits() = 0;
    virtual int getStopBits() = 0;
    virtual int getXonXoff() = 0;
    virtual int getParity() = 0;
    virtual int getDtrDsr() = 0;
    virtual int getDtr() = 0;
    virtual int getRts() = 0;
    virtual int getDsr() = 0;
    virtual int getMaximalSpeed() = 0;
    virtual std::string getInterfaceName() = 0;
    virtual std::string getDriverVersion() = 0;

    // C protocol, sending. With a data pointer the transfer buffer is first
    // replaced by the `length` bytes at it; with a stream that holds bytes,
    // by the stream's content from its read position. An empty transfer
    // buffer throws std::runtime_error "Err buffer xbtXSend".
    void xbtCSend(bool& retry, ProgressCallback& progress, const char* data, std::size_t length);
    void xbtCSend(bool& retry, std::stringstream& stream, ProgressCallback& progress);
    void xbtCSend(std::stringstream& stream, ProgressCallback& progress);
    void xbtCSendBuffer(bool& retry, ProgressCallback& progress);

    // C protocol, receiving into the transfer buffer. `retry` tells whether
    // the last block had to be asked for again. xbtCLoadBuffer returns false
    // when the user stopped the transfer: the buffer then holds the blocks
    // that came before. xbtCLoad also returns the bytes received (the meter
    // decides how many).
    bool xbtCLoadBuffer(bool& retry, ProgressCallback& progress);
    std::string xbtCLoad(bool& retry, ProgressCallback& progress);

    // Protocol a, receiving into the transfer buffer; the expected length
    // (0 when unknown) only scales the progress bar. The span form expects at
    // most the destination's size and copies at most that many bytes,
    // returning the count; the file form writes the whole transfer buffer to
    // a non-empty path and returns its size (0 for an empty path).
    void xbtaLoadBuffer(ProgressCallback& progress, int expectedLength);
    long xbtaLoad(ProgressCallback& progress, std::span<char> destination);
    long xbtaLoad(ProgressCallback& progress, const std::filesystem::path& file, int maximum);

    // Protocol b, receiving into the transfer buffer: the meter announces
    // the length first. The forms return the bytes received, or write them
    // to a non-empty path and return their count.
    void xbtbLoadBuffer(ProgressCallback& progress);
    std::string xbtbLoad(ProgressCallback& progress);
    long xbtbLoad(ProgressCallback& progress, const std::filesystem::path& file);

    // Writes the transfer buffer to `file` (binary, created or truncated);
    // throws std::runtime_error naming the file when it cannot be written.
    void saveToFile(const std::filesystem::path& file) const;
    // Appends the transfer buffer to `stream`.
    void copyStream(std::stringstream& stream) const;

    // Whether the meter echoes 'U' at the line's speed, within
    // `attemptLimit` attempts of `timeout` milliseconds each.
    bool autoBaud(ProgressCallback& progress, int timeout, int attemptLimit);
    // Reads one line into `text`, CR and LF kept: true after an LF or
    // `maxBytes` other bytes; false when a byte does not come within
    // `timeout` milliseconds (the text is then empty) or on a cancellation.
    bool getString(ProgressCallback& progress, std::string& text, int maxBytes, int timeout);

    // Waits that many seconds.
    void tempoSeconde(int seconds);

    // The sum of the bytes, each taken as 0 to 255, modulo 65536.
    static std::uint16_t getCrc(std::span<const char> buffer);

protected:
    LinkClock& clock() const { return m_clock; }

private:
    void sendTransferBuffer(bool& retry, ProgressCallback& progress);
    void sendC(bool& retry, ProgressCallback& progress);
    void loadC(bool& retry, ProgressCallback& progress);
    void loadA(ProgressCallback& progress, int expectedLength);
    void loadB(ProgressCallback& progress);
    // The frame loop shared by the protocols a and b.
    void receiveFrames(ProgressCallback& progress, const std::function<long()>& readHeader,
                       devicelink::ProgressWrap wrap);
    long saveWhenNamed(const std::filesystem::path& file) const;
    // A transfer length; one above MAX_TRANSFER_BYTES fails.
    static int checkedLength(std::uint64_t length);
    // Appends received bytes, failing beyond MAX_TRANSFER_BYTES.
    void appendReceived(std::string_view bytes);
    bool matchSpeed(ProgressCallback& progress, int timeout, int attemptLimit);
    bool readLine(ProgressCallback& progress, std::string& text, int maxBytes, int timeout);

    LinkClock& m_clock;
    std::string m_transfer_buffer;
};
