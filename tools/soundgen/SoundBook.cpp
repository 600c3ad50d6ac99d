#include "SoundBook.h"

namespace stopgo::tools {

namespace {
Envelope Pluck(float decay, float release = 0.05f) {
    return {0.002f, decay, 0.f, release};
}
Envelope Held(float attack = 0.005f, float sustain = 0.8f, float release = 0.1f) {
    return {attack, 0.05f, sustain, release};
}

Tone Note(Wave wave, int midi, float start, float hold, Envelope envelope, float gain) {
    Tone t;
    t.wave = wave;
    t.startHz = NoteHz(midi);
    t.start = start;
    t.hold = hold;
    t.envelope = envelope;
    t.gain = gain;
    return t;
}

// A low sine that drops in pitch: the body of hits and bursts.
Tone Thump(float start, float fromHz, float toHz, float length, float gain) {
    Tone t;
    t.start = start;
    t.startHz = fromHz;
    t.endHz = toHz;
    t.hold = 0.01f;
    t.envelope = {0.001f, 0.f, 1.f, length};
    t.gain = gain;
    return t;
}

// Filtered noise: hiss, crunch and air.
Tone Noise(float start, float hold, Envelope envelope, float brightnessHz, float lowPassHz,
           float lowPassEndHz, float gain, std::uint32_t seed) {
    Tone t;
    t.wave = Wave::Noise;
    t.start = start;
    t.hold = hold;
    t.envelope = envelope;
    t.startHz = brightnessHz;
    t.lowPassHz = lowPassHz;
    t.lowPassEndHz = lowPassEndHz;
    t.gain = gain;
    t.seed = seed;
    return t;
}

// Coin: two quick bright notes a fourth apart, the classic pick-up.
Synth Coin(int low, int high) {
    Synth s;
    Tone a = Note(Wave::Square, low, 0.f, 0.045f, {0.001f, 0.04f, 0.6f, 0.01f}, 0.35f);
    a.duty = 0.25f;
    s.Add(a);
    Tone b = Note(Wave::Square, high, 0.05f, 0.06f, {0.001f, 0.08f, 0.4f, 0.08f}, 0.35f);
    b.duty = 0.25f;
    s.Add(b);
    s.Add(Note(Wave::Sine, high + 12, 0.05f, 0.04f, Pluck(0.1f), 0.15f));
    return s;
}
Synth Coin1() {
    return Coin(83, 88);
}
Synth Coin2() {
    return Coin(84, 89);
}
Synth Coin3() {
    return Coin(81, 86);
}

// Obstacle smashed in god mode: crunchy noise, a falling thump and a rough square snap.
Synth Destroy(std::uint32_t seed, float pitch) {
    Synth s;
    s.Add(Noise(0.f, 0.03f, {0.001f, 0.f, 1.f, 0.3f}, 9000.f * pitch, 7000.f, 300.f, 0.8f, seed));
    s.Add(Thump(0.f, 190.f * pitch, 45.f, 0.28f, 0.8f));
    Tone snap = Note(Wave::Square, 0, 0.f, 0.02f, {0.001f, 0.f, 1.f, 0.08f}, 0.25f);
    snap.startHz = 320.f * pitch;
    snap.endHz = 90.f;
    s.Add(snap);
    s.Add(Noise(0.08f, 0.01f, Pluck(0.02f, 0.03f), 4000.f, 3000.f, 0.f, 0.3f, seed + 7));
    return s;
}
Synth Destroy1() {
    return Destroy(11, 1.f);
}
Synth Destroy2() {
    return Destroy(23, 0.85f);
}

// The character runs into an obstacle: a dull, heavy thud.
Synth Hit() {
    Synth s;
    s.Add(Thump(0.f, 130.f, 38.f, 0.32f, 1.f));
    s.Add(Noise(0.f, 0.02f, {0.001f, 0.f, 1.f, 0.15f}, 3000.f, 1600.f, 200.f, 0.6f, 5));
    return s;
}

// God mode on: a rising buzzing sweep that lands on a bright major chord.
Synth GodModeStart() {
    Synth s;
    Tone sweep;
    sweep.wave = Wave::Saw;
    sweep.startHz = 180.f;
    sweep.endHz = 760.f;
    sweep.hold = 0.38f;
    sweep.envelope = {0.03f, 0.f, 1.f, 0.06f};
    sweep.vibratoHz = 7.f;
    sweep.vibratoSemitones = 0.3f;
    sweep.lowPassHz = 900.f;
    sweep.lowPassEndHz = 5000.f;
    sweep.gain = 0.5f;
    s.Add(sweep);
    Tone stab = Note(Wave::Square, 72, 0.36f, 0.14f, Held(0.005f, 0.6f, 0.2f), 0.6f);
    stab.vibratoHz = 6.f;
    stab.vibratoSemitones = 0.15f;
    s.Chord(stab, {NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)});
    return s;
}

// God mode running: 0.5 s that loops seamlessly. Every frequency makes whole cycles in 0.5 s, the
// two close saws beat twice a second, and nothing fades.
Synth GodModeLoop() {
    Synth s(0.5f);
    Envelope flat{0.f, 0.f, 1.f, 0.f};
    for (const float hz : {112.f, 114.f}) {
        Tone saw;
        saw.wave = Wave::Saw;
        saw.startHz = hz;
        saw.phase = 0.5f; // starts at a zero crossing
        saw.hold = 0.5f;
        saw.envelope = flat;
        saw.gain = 0.35f;
        s.Add(saw);
    }
    Tone sub = Note(Wave::Triangle, 0, 0.f, 0.5f, flat, 0.4f);
    sub.startHz = 56.f;
    sub.phase = 0.25f;
    s.Add(sub);
    Tone shine = Note(Wave::Sine, 0, 0.f, 0.5f, flat, 0.15f);
    shine.startHz = 448.f;
    s.Add(shine);
    return s;
}

// God mode over: the buzz winds down.
Synth GodModeEnd() {
    Synth s;
    Tone sweep;
    sweep.wave = Wave::Saw;
    sweep.startHz = 760.f;
    sweep.endHz = 110.f;
    sweep.hold = 0.3f;
    sweep.envelope = {0.005f, 0.f, 1.f, 0.2f};
    sweep.lowPassHz = 5000.f;
    sweep.lowPassEndHz = 500.f;
    sweep.gain = 0.5f;
    s.Add(sweep);
    return s;
}

// The finish suitcase opens: a latch click, then a rising sparkle.
Synth SuitcaseOpen() {
    Synth s;
    s.Add(Noise(0.f, 0.004f, Pluck(0.006f, 0.01f), 44100.f, 0.f, 0.f, 0.5f, 3));
    Tone latch = Note(Wave::Square, 0, 0.f, 0.02f, Pluck(0.03f), 0.25f);
    latch.startHz = 1400.f;
    latch.endHz = 500.f;
    s.Add(latch);
    s.Arpeggio(Note(Wave::Sine, 0, 0.06f, 0.06f, {0.002f, 0.05f, 0.5f, 0.25f}, 0.4f),
               {NoteHz(84), NoteHz(88), NoteHz(91), NoteHz(96)}, 0.06f);
    s.Arpeggio(Note(Wave::Triangle, 0, 0.06f, 0.06f, {0.002f, 0.05f, 0.5f, 0.25f}, 0.2f),
               {NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)}, 0.06f);
    return s;
}

// Level complete: a quick rising fanfare and a held major chord.
Synth LevelComplete() {
    Synth s;
    s.Arpeggio(Note(Wave::Square, 0, 0.f, 0.08f, {0.003f, 0.03f, 0.7f, 0.04f}, 0.3f),
               {NoteHz(72), NoteHz(76), NoteHz(79)}, 0.11f);
    Tone chord = Note(Wave::Square, 0, 0.33f, 0.35f, Held(0.005f, 0.7f, 0.35f), 0.8f);
    chord.vibratoHz = 5.5f;
    chord.vibratoSemitones = 0.12f;
    s.Chord(chord, {NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)});
    s.Add(Note(Wave::Triangle, 48, 0.33f, 0.35f, Held(0.005f, 0.8f, 0.35f), 0.4f));
    return s;
}

// Level failed: three sagging notes and a long droop.
Synth LevelFailed() {
    Synth s;
    Tone wah = Note(Wave::Square, 0, 0.f, 0.17f, {0.01f, 0.1f, 0.6f, 0.04f}, 0.3f);
    wah.lowPassHz = 2500.f;
    wah.lowPassEndHz = 900.f;
    s.Arpeggio(wah, {NoteHz(67), NoteHz(66), NoteHz(65)}, 0.22f);
    Tone droop = wah;
    droop.start = 0.66f;
    droop.hold = 0.3f;
    droop.startHz = NoteHz(64);
    droop.endHz = NoteHz(62);
    droop.envelope = {0.01f, 0.1f, 0.7f, 0.15f};
    droop.vibratoHz = 5.f;
    droop.vibratoSemitones = 0.25f;
    s.Add(droop);
    s.Add(Note(Wave::Triangle, 40, 0.66f, 0.3f, Held(0.01f, 0.8f, 0.15f), 0.35f));
    return s;
}

// A firework rises: a whistle gliding up over a hiss.
Synth FireworkLaunch() {
    Synth s;
    Tone whistle = Note(Wave::Sine, 0, 0.f, 0.42f, {0.05f, 0.f, 1.f, 0.1f}, 0.35f);
    whistle.startHz = 900.f;
    whistle.endHz = 2300.f;
    whistle.vibratoHz = 18.f;
    whistle.vibratoSemitones = 0.2f;
    s.Add(whistle);
    s.Add(Noise(0.f, 0.3f, {0.02f, 0.f, 1.f, 0.2f}, 44100.f, 3000.f, 6000.f, 0.25f, 17));
    return s;
}

// A firework bursts: a boom, a bright rush that darkens, then crackles.
Synth FireworkBurst() {
    Synth s;
    s.Add(Thump(0.f, 100.f, 35.f, 0.45f, 0.9f));
    s.Add(Noise(0.f, 0.02f, {0.001f, 0.f, 1.f, 0.55f}, 7000.f, 6000.f, 350.f, 0.8f, 29));
    const float crackles[] = {0.14f, 0.19f, 0.23f, 0.31f, 0.36f, 0.44f, 0.52f, 0.58f};
    std::uint32_t seed = 40;
    for (const float at : crackles) {
        s.Add(Noise(at, 0.003f, Pluck(0.01f, 0.02f), 44100.f, 0.f, 0.f, 0.35f, seed++));
    }
    return s;
}

// UI button: a short soft tick.
Synth ButtonClick() {
    Synth s;
    Tone tick = Note(Wave::Sine, 0, 0.f, 0.004f, {0.0005f, 0.f, 1.f, 0.03f}, 0.7f);
    tick.startHz = 1800.f;
    tick.endHz = 1100.f;
    s.Add(tick);
    s.Add(Noise(0.f, 0.002f, Pluck(0.004f, 0.004f), 44100.f, 8000.f, 0.f, 0.3f, 9));
    return s;
}

// The reward wheel's pointer knocks a peg: a tiny woody tick.
Synth WheelTick() {
    Synth s;
    Tone knock = Note(Wave::Triangle, 0, 0.f, 0.003f, {0.0005f, 0.f, 1.f, 0.022f}, 0.7f);
    knock.startHz = 1500.f;
    knock.endHz = 800.f;
    s.Add(knock);
    s.Add(Noise(0.f, 0.002f, Pluck(0.003f, 0.003f), 12000.f, 6000.f, 0.f, 0.25f, 13));
    return s;
}

// The wheel settles on its prize: a rising arpeggio into a bright chord.
Synth WheelWin() {
    Synth s;
    Tone step = Note(Wave::Triangle, 0, 0.f, 0.06f, {0.002f, 0.03f, 0.7f, 0.04f}, 0.45f);
    s.Arpeggio(step, {NoteHz(79), NoteHz(84), NoteHz(88), NoteHz(91)}, 0.07f);
    Tone square = step;
    square.wave = Wave::Square;
    square.duty = 0.25f;
    square.gain = 0.15f;
    s.Arpeggio(square, {NoteHz(79), NoteHz(84), NoteHz(88), NoteHz(91)}, 0.07f);
    s.Chord(Note(Wave::Triangle, 0, 0.28f, 0.18f, Held(0.005f, 0.7f, 0.25f), 0.7f),
            {NoteHz(84), NoteHz(88), NoteHz(91), NoteHz(96)});
    return s;
}

// A reward is granted: a sparkling run over a warm major chord.
Synth Reward() {
    Synth s;
    s.Chord(Note(Wave::Triangle, 0, 0.f, 0.35f, Held(0.02f, 0.7f, 0.35f), 0.6f),
            {NoteHz(76), NoteHz(80), NoteHz(83)});
    const Tone sparkle = Note(Wave::Sine, 0, 0.f, 0.03f, Pluck(0.12f, 0.08f), 0.3f);
    s.Arpeggio(sparkle, {NoteHz(88), NoteHz(92), NoteHz(95), NoteHz(100)}, 0.05f);
    Tone again = sparkle;
    again.start = 0.22f;
    again.gain = 0.2f;
    s.Arpeggio(again, {NoteHz(92), NoteHz(95), NoteHz(100), NoteHz(104)}, 0.05f);
    return s;
}

// Something flies past: a swell of noise that brightens.
Synth Whoosh() {
    Synth s;
    s.Add(Noise(0.f, 0.2f, {0.18f, 0.f, 1.f, 0.2f}, 44100.f, 300.f, 2800.f, 0.8f, 31));
    return s;
}

// The level countdown's last seconds: a clean beep.
Synth CountdownTick() {
    Synth s;
    s.Add(Note(Wave::Sine, 83, 0.f, 0.02f, {0.002f, 0.f, 1.f, 0.06f}, 0.6f));
    Tone edge = Note(Wave::Square, 0, 0.f, 0.01f, Pluck(0.02f, 0.03f), 0.1f);
    edge.startHz = 2000.f;
    s.Add(edge);
    return s;
}

// A new skin or feature unlocks: a key click, then a suspended chord resolving up.
Synth Unlock() {
    Synth s;
    s.Add(Noise(0.f, 0.003f, Pluck(0.005f, 0.01f), 44100.f, 0.f, 0.f, 0.4f, 37));
    s.Chord(Note(Wave::Square, 0, 0.02f, 0.1f, {0.003f, 0.03f, 0.6f, 0.05f}, 0.5f),
            {NoteHz(67), NoteHz(71), NoteHz(74)});
    Tone resolve = Note(Wave::Triangle, 0, 0.17f, 0.22f, Held(0.005f, 0.7f, 0.3f), 0.8f);
    resolve.vibratoHz = 6.f;
    resolve.vibratoSemitones = 0.1f;
    s.Chord(resolve, {NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)});
    return s;
}

// A character's foot lands: a soft low thump with a little grit.
Synth Footstep() {
    Synth s;
    s.Add(Noise(0.f, 0.02f, Pluck(0.004f, 0.04f), 44100.f, 1200.f, 300.f, 0.5f, 41));
    s.Add(Thump(0.f, 160.f, 70.f, 0.08f, 0.6f));
    return s;
}

// A character cheers at the finish: a quick bright rising arpeggio.
Synth Cheer() {
    Synth s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        s.Add(Note(Wave::Triangle, notes[i], 0.06f * static_cast<float>(i), 0.1f,
                   {0.003f, 0.04f, 0.6f, 0.12f}, 0.5f));
    }
    return s;
}

// "Go": a short upward octave jump.
Synth Go() {
    Synth s;
    s.Add(Note(Wave::Square, 72, 0.f, 0.07f, {0.002f, 0.03f, 0.6f, 0.02f}, 0.4f));
    s.Add(Note(Wave::Square, 84, 0.09f, 0.12f, {0.002f, 0.05f, 0.6f, 0.12f}, 0.4f));
    s.Add(Note(Wave::Triangle, 60, 0.09f, 0.12f, {0.002f, 0.05f, 0.6f, 0.12f}, 0.4f));
    return s;
}

// A hard level starts: a drum hit under a dark diminished chord.
Synth HardLevelStart() {
    Synth s;
    s.Add(Thump(0.f, 90.f, 40.f, 0.5f, 1.f));
    s.Add(Noise(0.f, 0.02f, {0.001f, 0.f, 1.f, 0.25f}, 5000.f, 2500.f, 300.f, 0.5f, 41));
    Tone brass = Note(Wave::Saw, 0, 0.02f, 0.45f, {0.04f, 0.1f, 0.8f, 0.4f}, 0.9f);
    brass.lowPassHz = 1500.f;
    brass.lowPassEndHz = 500.f;
    brass.vibratoHz = 5.f;
    brass.vibratoSemitones = 0.1f;
    s.Chord(brass, {NoteHz(48), NoteHz(51), NoteHz(54), NoteHz(60)});
    return s;
}

// Background music: one bar at 120 beats a minute (2 s) that loops; every note ends inside it.
Synth Music() {
    Synth s(2.f);
    const float beat = 0.5f;
    const int bass[] = {48, 48, 43, 45};
    for (int i = 0; i < 4; ++i) {
        const float at = beat * static_cast<float>(i);
        s.Add(Thump(at, 120.f, 45.f, 0.16f, 0.7f));
        s.Add(Noise(at + beat / 2.f, 0.005f, Pluck(0.03f, 0.02f), 44100.f, 0.f, 0.f, 0.15f,
                    51u + static_cast<std::uint32_t>(i)));
        s.Add(Note(Wave::Triangle, bass[i], at, 0.36f, {0.005f, 0.1f, 0.7f, 0.08f}, 0.45f));
    }
    const int lead[] = {72, 76, 79, 76, 72, 76, 79, 84, 67, 71, 74, 71, 69, 72, 76, 72};
    for (int i = 0; i < 16; ++i) {
        Tone note = Note(Wave::Square, lead[i], 0.125f * static_cast<float>(i), 0.06f,
                         {0.002f, 0.03f, 0.5f, 0.05f}, 0.12f);
        note.duty = 0.25f;
        s.Add(note);
    }
    return s;
}
} // namespace

std::vector<SoundRecipe> SoundBook() {
    return {
        {"coin_pickup_1", 0.7f, Coin1},
        {"coin_pickup_2", 0.7f, Coin2},
        {"coin_pickup_3", 0.7f, Coin3},
        {"obstacle_destroy_1", 0.9f, Destroy1},
        {"obstacle_destroy_2", 0.9f, Destroy2},
        {"obstacle_hit", 0.9f, Hit},
        {"god_mode_start", 0.8f, GodModeStart},
        {"god_mode_loop", 0.5f, GodModeLoop},
        {"god_mode_end", 0.7f, GodModeEnd},
        {"suitcase_open", 0.8f, SuitcaseOpen},
        {"level_complete", 0.85f, LevelComplete},
        {"level_failed", 0.8f, LevelFailed},
        {"firework_launch", 0.5f, FireworkLaunch},
        {"firework_burst", 0.8f, FireworkBurst},
        {"button_click", 0.6f, ButtonClick},
        {"wheel_arrow_tick", 0.6f, WheelTick},
        {"wheel_segment_win", 0.8f, WheelWin},
        {"reward", 0.8f, Reward},
        {"whoosh", 0.6f, Whoosh},
        {"countdown_tick", 0.7f, CountdownTick},
        {"unlock", 0.8f, Unlock},
        {"go", 0.8f, Go},
        {"footstep", 0.5f, Footstep},
        {"cheer", 0.7f, Cheer},
        {"hard_level_start", 0.9f, HardLevelStart},
        {"music_loop", 0.6f, Music},
    };
}

} // namespace stopgo::tools
