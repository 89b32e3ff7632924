// score-to-midi SCORE OUTPUT.mid: turns a score into a MIDI file and prints its length in seconds.
// assets/audio/README.md describes the notation.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kTicksPerBar = 4 * kTicksPerBeat;
constexpr int kTailTicks = 2 * kTicksPerBar;  // lets the last notes ring out
constexpr int kReleaseTicks = 12;             // parts a note from the next of the same pitch
// Channels count from zero here, so this is the one that General MIDI calls channel 10.
constexpr int kDrumChannel = 9;

// Status bytes leave their low four bits free, and the channel is put there with a bitwise or.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

using Words = std::vector<std::string>;
/// The bars of each instrument; a bar is its steps.
using Part = std::map<std::string, std::vector<Words>>;

// A track keeps the default velocity; a drum line sets its own, and drumKey matters only on the
// drum channel.
struct Instrument {
  int channel = 0;
  int velocity = 80;
  int drumKey = 0;
};

struct Chord {
  int root = 0;
  std::vector<int> voicing;
};

// Throws on an unknown name, where the map's own operator[] would quietly add an empty entry.
template <typename T>
const T& Find(const std::map<std::string, T>& named, const std::string& name) {
  const auto found = named.find(name);
  if (found == named.end()) throw std::runtime_error("\"" + name + "\" is not defined");
  return found->second;
}

template <typename T>
T Read(std::istream& line) {
  T value;
  if (!(line >> value)) throw std::runtime_error("a value is missing");
  return value;
}

/// The words up to `separator` or the end of the line.
Words ReadWords(std::istream& line, const std::string& separator = "") {
  // An extracted word is never empty, so the default separator matches nothing and the whole rest
  // of the line is read.
  Words words;
  for (std::string word; line >> word && word != separator;) words.push_back(word);
  return words;
}

/// The MIDI key of a note such as "C4" (60), "F#3" or "Bb2".
int KeyOf(const std::string& note) {
  static const std::map<std::string, int> kSemitones = {
      {"C", 0},  {"C#", 1}, {"Db", 1}, {"D", 2},  {"D#", 3}, {"Eb", 3},  {"E", 4},   {"F", 5}, {"F#", 6},
      {"Gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}};
  if (note.size() < 2 || note.back() < '0' || note.back() > '8') {
    throw std::runtime_error("\"" + note + "\" is not a note");
  }
  // Octaves start at C, and C4 gives 0 + 12 * (4 + 1) = 60. With the octave capped at 8 the
  // highest key is B8, 119, within MIDI's limit of 127.
  return Find(kSemitones, note.substr(0, note.size() - 1)) + 12 * (note.back() - '0' + 1);
}

// A step arrives without its accent mark. Digits pick a chord note counted from one, so "3" is
// voicing.at(2), and at() throws if the chord has fewer notes. Whatever is no special sign must be
// a note name, or KeyOf throws.
std::vector<int> KeysOf(const std::string& step, const Instrument& instrument, const Chord& chord) {
  if (step == ".") return {};
  if (step == "x")
    return instrument.channel == kDrumChannel ? std::vector{instrument.drumKey} : chord.voicing;
  if (step == "r") return {chord.root};
  if (step == "f") return {chord.root + 7};
  if (step == "o") return {chord.root + 12};
  if (step.size() == 1 && step >= "1" && step <= "9") return {chord.voicing.at(step[0] - '1')};
  return {KeyOf(step)};
}

/// A standard MIDI file of one track.
class MidiFile {
 public:
  /// Messages of one tick keep the order in which they were added.
  void Add(int tick, std::initializer_list<int> bytes) {
    messages.emplace(tick, std::string(bytes.begin(), bytes.end()));
  }

  void SetTempo(int beatsPerMinute) {
    // The tempo event holds microseconds per beat: 120 beats per minute give 500,000.
    messages.emplace(0, "\xFF\x51\x03" + BigEndian(60'000'000 / beatsPerMinute, 3));
  }

  // Each message is preceded by its distance from the one before, not by its absolute tick.
  // endTick must not lie before the last message, or the final distance would be negative.
  std::string Bytes(int endTick) const {
    std::string track;
    int previous = 0;
    for (const auto& [tick, message] : messages) {
      track += VariableLength(tick - previous) + message;
      previous = tick;
    }
    // The end-of-track event closes with a zero byte, added as a char because a string literal
    // would end at it.
    track += VariableLength(endTick - previous) + "\xFF\x2F" + '\0';
    // The header's six bytes are format 0, one track and the ticks per beat.
    return "MThd" + BigEndian(6, 4) + BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerBeat, 2) +
           "MTrk" + BigEndian(track.size(), 4) + track;
  }

 private:
  static std::string BigEndian(std::size_t value, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
    return bytes;
  }

  // Seven bits go in each byte, highest first, and all but the last have the top bit set. 480
  // becomes 0x83 0x60: 480 >> 7 is 3, and the remainder is 96.
  static std::string VariableLength(int value) {
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) > 0) bytes.insert(0, 1, static_cast<char>(value | 0x80));
    return bytes;
  }

  // Instruments are added one after another, each from the start of its section, so the map has to
  // sort the messages by tick.
  std::multimap<int, std::string> messages;
};

/// Takes a score line by line and plays it into a MIDI file.
class Score {
 public:
  // A first word that is no keyword is taken for an instrument's name, followed by its bars.
  void ReadLine(const std::string& text) {
    std::istringstream line(text);
    std::string word;
    if (!(line >> word) || word.starts_with('#')) return;

    if (word == "tempo") {
      tempo = Read<int>(line);
    } else if (word == "swing") {
      // The first number is how many steps a bar has, two of which make a pair: "swing 8 0.6"
      // gives 2 * 1920 / 8 = 480 ticks, with the second step starting at 60% of them.
      swingPairTicks = 2.0 * kTicksPerBar / Read<int>(line);
      swingShare = Read<double>(line);
    } else if (word == "track") {
      ReadTrack(line);
    } else if (word == "drum") {
      ReadDrum(line);
    } else if (word == "chord") {
      ReadChord(line);
    } else if (word == "part") {
      // Naming a part again reopens it and adds to its bars. The pointer stays valid as parts are
      // added, since a map does not move its elements.
      openPart = &parts[Read<std::string>(line)];
    } else if (word == "play") {
      ReadPlay(line);
    } else {
      ReadBars(word, line);
    }
  }

  // The ringing tail is left out: four bars at tempo 120 are 16 beats, or 8 seconds.
  double Seconds() const { return 60.0 * length / kTicksPerBeat / tempo; }

  std::string ToMidi() const {
    // The tempo goes into a copy, so the score stays unchanged. One tempo holds for the whole
    // file, the last one read.
    MidiFile file = midi;
    file.SetTempo(tempo);
    return file.Bytes(length + kTailTicks);
  }

 private:
  void ReadTrack(std::istream& line) {
    // Tracks take channels 0 to 8 in order of appearance, which keeps them off the drum channel.
    if (trackCount == kDrumChannel) throw std::runtime_error("too many tracks");
    const int channel = trackCount++;
    instruments[Read<std::string>(line)] = {.channel = channel};
    midi.Add(0, {kProgramChange | channel, Read<int>(line)});
    // The line must give its values in this order: volume, pan, reverb.
    for (int control : {kVolumeControl, kPanControl, kReverbControl}) {
      midi.Add(0, {kControlChange | channel, control, Read<int>(line)});
    }
  }

  void ReadDrum(std::istream& line) {
    Instrument& drum = instruments[Read<std::string>(line)];
    // All drums share one channel and differ by key.
    drum.channel = kDrumChannel;
    drum.drumKey = Read<int>(line);
    drum.velocity = Read<int>(line);
  }

  void ReadChord(std::istream& line) {
    Chord& chord = chords[Read<std::string>(line)];
    chord.root = KeyOf(Read<std::string>(line));
    for (const std::string& note : ReadWords(line)) chord.voicing.push_back(KeyOf(note));
  }

  void ReadBars(const std::string& instrument, std::istream& line) {
    if (!openPart) throw std::runtime_error("\"" + instrument + "\" is outside a part");
    // Stopping at a "|" leaves the stream good, so another bar must follow; running out of words
    // fails it and ends the loop. A trailing "|" therefore counts as an empty bar and throws.
    while (line) {
      Words bar = ReadWords(line, "|");
      if (bar.empty()) throw std::runtime_error("a bar is empty");
      (*openPart)[instrument].push_back(std::move(bar));
    }
  }

  void ReadPlay(std::istream& line) {
    const Words partNames = ReadWords(line, ":");
    const Words progression = ReadWords(line);
    // The named parts sound together: each starts at the same length, which moves on only after
    // all have been played.
    for (const std::string& partName : partNames) {
      for (const auto& [name, bars] : Find(parts, partName)) Play(Find(instruments, name), bars, progression);
    }
    length += kTicksPerBar * static_cast<int>(progression.size());
  }

  void Play(const Instrument& instrument, const std::vector<Words>& bars, const Words& progression) {
    // Lives across bars, so a "-" at the start of a bar prolongs the note from the bar before.
    std::vector<int> held;
    const auto release = [&](int tick) {
      // Ending a little early puts the note-off ahead of a new note-on of the same key, which it
      // would otherwise cut short.
      for (int key : held) midi.Add(tick - kReleaseTicks, {kNoteOff | instrument.channel, key, 0});
    };
    for (std::size_t bar = 0; bar < progression.size(); ++bar) {
      // Bars repeat until the progression ends: two bars over four chords play as 0, 1, 0, 1.
      const Words& steps = bars[bar % bars.size()];
      for (std::size_t i = 0; i < steps.size(); ++i) {
        const std::string& step = steps[i];
        if (step == "-") continue;
        const int tick = TickAt(bar + static_cast<double>(i) / steps.size());
        release(tick);
        // The accent is cut off for the key but stays in step for Velocity. A "." leaves nothing
        // held, so it is a rest.
        held = KeysOf(step.substr(0, step.find_first_of("!?")), instrument, Find(chords, progression[bar]));
        for (int key : held) midi.Add(tick, {kNoteOn | instrument.channel, key, Velocity(instrument, step)});
      }
    }
    release(TickAt(progression.size()));
  }

  /// The swung tick that lies `bars` after what has been played so far.
  int TickAt(double bars) const {
    double pairs = 0;
    // Splits the position into whole pairs and a phase within the pair. The first half of the
    // phase is stretched or squeezed to swingShare and the second fills the rest. With 480-tick
    // pairs and a share of 0.6, bar position 0.125 is tick 240, phase 0.5, and lands on 288. A
    // share of 0.5 changes nothing.
    const double phase = std::modf(bars * kTicksPerBar / swingPairTicks, &pairs);
    const double swung =
        phase < 0.5 ? std::lerp(0.0, swingShare, 2 * phase) : std::lerp(swingShare, 1.0, 2 * phase - 1);
    return length + static_cast<int>(std::lround((pairs + swung) * swingPairTicks));
  }

  /// Varies a little from note to note, as a player's touch does.
  int Velocity(const Instrument& instrument, const std::string& step) {
    const double weight = step.ends_with('!') ? 1.15 : step.ends_with('?') ? 0.75 : 1.0;
    // Ranges from -4 to 4, so a "?" step at velocity 80 falls between 56 and 64.
    const int variation = static_cast<int>(touch() % 9) - 4;
    // The floor is 1 because a note-on of velocity 0 means note-off in MIDI.
    return std::clamp(static_cast<int>(instrument.velocity * weight) + variation, 1, 127);
  }

  std::map<std::string, Instrument> instruments;
  std::map<std::string, Chord> chords;
  std::map<std::string, Part> parts;
  Part* openPart = nullptr;
  int trackCount = 0;
  int tempo = 120;
  double swingPairTicks = kTicksPerBeat;
  double swingShare = 0.5;
  // Ticks filled by the play lines so far, and the start of the next one.
  int length = 0;
  // Default-seeded, so the same score gives the same velocities on each run.
  std::minstd_rand touch;
  MidiFile midi;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: score-to-midi SCORE OUTPUT.mid\n", stderr);
    return 2;
  }

  // Declared outside the try so that the handler can name the line reached; it is 0 when the score
  // can't be opened.
  int lineNumber = 0;
  try {
    std::ifstream input(argv[1]);
    if (!input) throw std::runtime_error("cannot be read");
    Score score;
    for (std::string line; std::getline(input, line);) {
      ++lineNumber;
      score.ReadLine(line);
    }

    std::ofstream output(argv[2], std::ios::binary);
    // Flushing here brings out write errors before the length is printed and success reported.
    if (!(output << score.ToMidi() << std::flush)) throw std::runtime_error("cannot write the MIDI file");
    std::printf("%f\n", score.Seconds());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineNumber, error.what());
    return 1;
  }
}
