#pragma once

#include "platform/sdk/consent/ConsentFormSwitches.h"

#include <string>

namespace stopgo::platform {

// The "consent" section of the developer settings: what the consent stand-ins answer.
//     "consent": {"region": "fr", "answer": "acceptAll", "answerFrames": 45, "gdpr": "accept",
//                 "latencyFrames": 1, "fail": {...}, "neverAnswer": {...}}
// "region" is the country the geo-IP service reports (empty: the configured service is asked).
// "answer" is what the consent form answers by itself answerFrames after it is drawn, unless the
// player taps first: "acceptAll", "rejectAll", a text of "0"/"1" per purpose, or "ask" (it waits for
// the player). "gdpr" is the same for the game's GDPR window: "accept" or "ask".
struct ConsentFormSettings {
    std::string region;
    std::string answer = "acceptAll";
    int answerFrames = 45;
    std::string gdpr = "accept";
    int latencyFrames = 1;
    ConsentFormSwitches fail;
    ConsentFormSwitches neverAnswer;

    template <class V> void Fields(V& v) {
        v("region", region);
        v("answer", answer);
        v("answerFrames", answerFrames);
        v("gdpr", gdpr);
        v("latencyFrames", latencyFrames);
        v("fail", fail);
        v("neverAnswer", neverAnswer);
    }

    // The developer-set answer as a purpose text ("1111111111", ...); empty for "ask" or a text
    // that is neither a known word nor made of "0" and "1".
    std::string AnswerPurposes(int purposeCount) const;
    // Reads once per DevSettings revision.
    static const ConsentFormSettings& Current();
};

} // namespace stopgo::platform
