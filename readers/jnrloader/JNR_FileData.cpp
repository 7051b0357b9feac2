/*
 * Turns one stored data record into values and overload flags, both set during construction. The
 * fields are read in file order, and the flags are computed last because they need all the values.
 */
#include "readers/jnrloader/JNR_FileData.h"

#include "readers/jnrloader/JnrCheckedArray.h"
#include "readers/jnrloader/JnrFieldReading.h"

#include <cmath>
#include <stdexcept>

JNR_FileData::JNR_FileData(std::istream& in, bool extraValue,
                           const JNR_FileHeader::FullScales& fullScales) {
    m_start_date = readJnrField<std::uint32_t>(in);
    m_n_channel = readJnrField<std::uint16_t>(in);
    m_pps = readJnrField<std::uint8_t>(in);
    skipJnrBytes(in, 1);
    // A stored 0 wraps in the unsigned subtraction and comes out as -1.
    m_comp_10ms = static_cast<std::int32_t>(readJnrField<std::uint32_t>(in) - 1);
    // The sum is made in std::size_t, so 20 channels with the extra value give 21 and are refused
    // before m_data is written.
    const std::size_t values = std::size_t{m_n_channel} + (extraValue ? 1 : 0);
    if (values > s_max_channel)
        throw std::length_error("data record of more than 20 values");
    readJnrBytes(in, m_data.data(), values * sizeof(double));
    flagOverloads(extraValue, fullScales);
}

void JNR_FileData::flagOverloads(bool extraValue, const JNR_FileHeader::FullScales& fullScales) {
    double sum = 0.0;
    for (std::size_t c = 0; c < m_n_channel; ++c) {
        m_overload[c] = std::abs(m_data[c]) >= fullScales[c];
        if (c > 0)
            sum += m_data[c];
    }
    // Two channels of 8,000,000 after the first sum to 16,000,000, so both are flagged even though
    // each is below 15,000,000. Opposite signs cancel, and the first channel and the extra value
    // keep their own flags.
    if (std::abs(sum) >= s_max_sum)
        for (std::size_t c = 1; c < m_n_channel; ++c)
            m_overload[c] = true;
    if (extraValue)
        m_overload[m_n_channel] = std::abs(m_data[m_n_channel]) >= fullScales[m_n_channel];
}

double JNR_FileData::get_data(std::size_t c) const {
    return jnrCheckedAt(m_data, c);
}

bool JNR_FileData::get_overload(std::size_t c) const {
    return jnrCheckedAt(m_overload, c);
}
