#include "recorderloader/tarkel/IAB_VMN_FilePage.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_FileDummy.h"
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"

IAB_VMN_FilePage::IAB_VMN_FilePage(const IAB_VMN_PageHeader& header, bool complete)
    : m_header(header), m_complete(complete) {}

std::unique_ptr<IAB_VMN_FilePage> IAB_VMN_FilePage::buildPage(const IAB_VMN_RawPage& page,
                                                              bool complete, bool applyDateRule,
                                                              std::int64_t now) {
    const IAB_VMN_PageHeader header(page, applyDateRule, now);
    if (header.isRawCfg())
        return std::make_unique<IAB_VMN_FileHeader>(header, complete, page);
    if (header.isRaw())
        return std::make_unique<IAB_VMN_FileData>(header, complete, page);
    const std::string ctrl(1, static_cast<char>(header.get_ctrl()));
    Journal::warning() << "found unknown page type, ctrl=" << CommonKit::printableText(ctrl)
                       << ", name=" << CommonKit::printableText(header.get_name()) << std::endl;
    return std::make_unique<IAB_VMN_FileDummy>(header, complete, page);
}
