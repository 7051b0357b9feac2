#include "projectstore/project/processing/ProcessingTokens.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"

void decodeSamples(const start_processing_data& token) {
    if (token.iChannel)
        token.iChannel->decodeSamples();
    for (const auto& [vChannelId, channel] : token.vChannels) {
        if (const auto* stored = dynamic_cast<const ProjectIV_Channel*>(channel.get()))
            stored->decodeSamples();
    }
}
