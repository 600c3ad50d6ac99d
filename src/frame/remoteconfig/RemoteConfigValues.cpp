/*
 * Fills TextFileText of the string defaults from their text assets, which makes DefaultText return
 * the file's text in place of Value.
 */
#include "frame/remoteconfig/RemoteConfigValues.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace stopgo::frame {

void RemoteConfigValues::LoadTextFiles() {
    for (auto& record : DefaultStringValues) {
        // Cleared first, so a repeated call drops text from an earlier load when the file is gone
        // or unnamed.
        record.TextFileText.reset();
        if (record.TextFile.empty()) {
            continue;
        }
        if (!platform::Resources::Exists(record.TextFile)) {
            platform::Log::Error("[RemoteConfig] default \"" + record.Name + "\": no text file at " +
                                 record.TextFile + "; its Value is the default");
            continue;
        }
        record.TextFileText = platform::Resources::LoadText(record.TextFile);
    }
}

} // namespace stopgo::frame
