#pragma once

#include <cstddef>
#include <string>

// The character filters of the filtered edits: which characters may be typed
// into a field.
class IFormat {
public:
    virtual ~IFormat() = default;
    virtual bool isCharAllowed(wchar_t character) const = 0;

protected:
    IFormat() = default;
    IFormat(const IFormat&) = default;
    IFormat& operator=(const IFormat&) = default;
};

// Allows the characters of one set.
class BaseFormat : public IFormat {
public:
    BaseFormat(const BaseFormat&) = default;
    BaseFormat& operator=(const BaseFormat&) = default;

    bool isCharAllowed(wchar_t character) const override;

    // Both forms replace the whole set.
    void SetAllowedChars(const std::wstring& characters);
    void SetAllowedChars(const wchar_t* characters, std::size_t count);

protected:
    BaseFormat() = default;

private:
    std::wstring m_allowed;
};

// The ten digits.
class DecimalFormat : public BaseFormat {
public:
    DecimalFormat();
};

// The characters given at construction.
class CustomFormat : public BaseFormat {
public:
    explicit CustomFormat(const std::wstring& characters);
    CustomFormat(const wchar_t* characters, std::size_t count);
};
