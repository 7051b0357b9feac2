#pragma once

#include "commonkit/Language.h"
#include "electrodegeometry/DeviceType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The start list grid without the grid: one row per device followed by one
// row per start of that device, each with a Keep check. A device row's
// check follows its starts (0 none kept, 1 all kept, 2 some kept); a click
// on it checks or unchecks all of them. The model also holds the grid's
// row selection. Every change of the checks, and every selection by start
// number, ends with the kept-starts callback.
class StartListModel {
public:
    // For a start index, device id -> the status ids of that device with it.
    using StartNumberCallback =
        std::function<std::map<std::uint64_t, std::set<std::uint64_t>>(std::uint64_t)>;
    using KeptStartsCallback = std::function<void(const std::set<std::uint64_t>&)>;

    // The check values of column 0.
    static constexpr int unchecked = 0;
    static constexpr int checked = 1;
    static constexpr int mixed = 2;

    // The context menu's commands.
    enum class MenuCommand {
        CheckSelection = 1000,
        UncheckSelection = 2000,
        SelectAll = 3000,
        SelectStartNumber = 4000
    };

    struct Row {
        int check = unchecked;
        DeviceType_t type = DeviceType_t::Unknown; // the icon cell's value
        std::string deviceName;
        std::string startLabel; // empty on device rows
    };

    // Either callback may be empty; an empty one is not called.
    StartListModel(StartNumberCallback startNumber, KeptStartsCallback keptStarts);

    // Both append a row and give the new row count.
    long addDeviceRow(std::uint64_t deviceId, const std::string& name, DeviceType_t type);
    long addStartRow(bool kept, std::uint64_t deviceId, const std::string& name, DeviceType_t type,
                     std::uint64_t statusId, const std::string& label);
    // Sets the device row's check from its start rows.
    void updateDeviceCheck(long deviceRow);

    long rowCount() const { return static_cast<long>(m_rows.size()); }
    const Row& row(long index) const { return m_rows.at(static_cast<std::size_t>(index)); }
    bool isDeviceRow(long index) const { return m_deviceRows.contains(index); }

    // A click on a row's check box, which the box left at `value`. A
    // failure is logged on the error stream and has no further effect.
    void clickCheck(long index, int value);
    // The menu's check and uncheck commands over the selected rows.
    void checkSelection(bool check);
    // Selects, on every device, the start rows of that start index; nothing
    // for a negative index.
    void selectStartIndex(long long startIndex);
    // A left click (on the button release) on a row.
    void clickRow(long index, bool shift, bool control);
    void selectAllRow();

    const std::set<long>& selectedRows() const { return m_selected; }
    void setMultipleSelection(bool multiple) { m_multipleSelection = multiple; }
    // The status ids whose start row is checked.
    std::set<std::uint64_t> getKeptStatusIds() const;

    // The type's name shown as the icon's hint; none for other values, the
    // virtual type included.
    static std::optional<std::string> deviceTypeHint(DeviceType_t type);
    // The icon resources handed to the icon cell type, in this order.
    static constexpr std::array<int, 6> deviceTypeIcons{398, 400, 399, 401, 407, 416};
    // The four column headings, first letters in upper case.
    static std::vector<std::string> headings(AppLanguage language);
    // The context menu's items in their order, with their texts.
    static std::vector<std::pair<MenuCommand, std::string>> menuItems(AppLanguage language);

private:
    long appendRow(Row row);
    void setStartsOfDevice(long deviceRow);
    void updateDeviceOfStart(long startRow);
    void setRowCheck(long index, int value);
    void reportKeptStarts();

    StartNumberCallback m_startNumber;
    KeptStartsCallback m_keptStarts;
    std::vector<Row> m_rows;
    std::map<long, std::pair<std::uint64_t, std::uint64_t>> m_startRows; // (device, status)
    std::map<long, std::uint64_t> m_deviceRows;
    std::set<long> m_selected;
    bool m_multipleSelection = true;
};
