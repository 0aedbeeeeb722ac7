// Generates the program's sound effects at build time, so no binary audio has to live in the
// repository and every build produces byte-identical files.
//
// Sound design:
// - Each input switch has its own base pitch, rising with the switch number and together forming
//   a C-major chord: red C5 (523 Hz), green E5 (659 Hz), yellow G5 (784 Hz), blue C6 (1047 Hz).
//   The ear can then tell the switches apart without looking.
// - The trivial system answers with a plain, steady tone at the base pitch (150 ms, sine with a
//   little second harmonic): predictable sound for a predictable machine.
// - The non-trivial system uses the same pitch but "does something" with it (220 ms): the note
//   jumps up a fifth halfway through and carries a light warble, so it is clearly related to the
//   switch's trivial sound yet audibly more complex.
// - The system switch sounds like a mechanical toggle: two short band-passed noise bursts (the
//   snap and the landing of the lever) over a low thunk. The noise comes from a fixed-seed
//   generator so the output never changes between builds.
// All sounds get a raised-cosine fade-in and fade-out (no clicks at either end) and are
// normalised to a peak of -6 dBFS.
//
// Usage: make_sounds OUTDIR

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPeak = 0.5; // -6 dBFS
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

int samplesFor(double seconds)
{
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// Rises from exactly 0 at i == 0 towards 1 at i == length.
double raisedCosine(std::size_t i, std::size_t length)
{
    return 0.5 -
           0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length));
}

// Ramps at both ends. The very first and last samples end up exactly zero, which is what keeps
// playback from clicking when the sound starts or is cut off.
void applyFades(Signal &s, double fadeIn, double fadeOut)
{
    const std::size_t n = s.size();
    const auto in = static_cast<std::size_t>(std::max(1, samplesFor(fadeIn)));
    const auto out = static_cast<std::size_t>(std::max(1, samplesFor(fadeOut)));
    for (std::size_t i = 0; i < n && i < in; ++i) {
        s[i] *= raisedCosine(i, in);
    }
    for (std::size_t i = 0; i < n && i < out; ++i) {
        s[n - 1 - i] *= raisedCosine(i, out);
    }
}

void normalise(Signal &s)
{
    double max = 0.0;
    for (double v : s) {
        max = std::max(max, std::abs(v));
    }
    if (max > 0.0) {
        for (double &v : s) {
            v *= kPeak / max;
        }
    }
}

// A slightly rounded tone: the harmonics make the small speakers of a laptop still carry the pitch.
double toneSample(double phase)
{
    return std::sin(phase) + 0.12 * std::sin(2.0 * phase) + 0.04 * std::sin(3.0 * phase);
}

Signal trivialTone(double freq)
{
    Signal s(static_cast<std::size_t>(samplesFor(0.150)));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = toneSample(kTwoPi * freq * t);
    }
    applyFades(s, 0.005, 0.030);
    normalise(s);
    return s;
}

Signal nonTrivialTone(double freq)
{
    constexpr double length = 0.220;
    constexpr double jumpAt = 0.095;
    constexpr double glide = 0.012;
    Signal s(static_cast<std::size_t>(samplesFor(length)));
    // The frequency changes over time, so the phase has to be integrated instead of computed as
    // f * t; otherwise the jump to the fifth would produce a discontinuity.
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double step = 0.0;
        if (t >= jumpAt + glide) {
            step = 1.0;
        } else if (t > jumpAt) {
            step = 0.5 - 0.5 * std::cos(std::numbers::pi * (t - jumpAt) / glide);
        }
        const double warble = 1.0 + 0.008 * std::sin(kTwoPi * 16.0 * t);
        const double f = freq * (1.0 + 0.5 * step) * warble;
        // A gentle dip of the level at the jump makes the two notes read as a figure.
        const double accent = 1.0 - 0.25 * std::exp(-std::pow((t - jumpAt - glide / 2) / 0.01, 2));
        s[i] = accent * toneSample(phase);
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }
    applyFades(s, 0.005, 0.040);
    normalise(s);
    return s;
}

// xorshift32 with a fixed seed: cheap, and unlike std::rand or the <random> distributions its
// sequence is identical on every platform and standard library.
class Noise {
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state = 0x5eed1234u;
};

// Constant-peak band-pass (RBJ cookbook biquad) to give each noise burst a "material" colour.
class BandPass {
public:
    BandPass(double freq, double q)
    {
        const double w = kTwoPi * freq / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        m_b0 = alpha / a0;
        m_b2 = -alpha / a0;
        m_a1 = -2.0 * std::cos(w) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }

    double process(double x)
    {
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0.0;
    double m_b2 = 0.0;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_x1 = 0.0;
    double m_x2 = 0.0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
};

Signal switchClack()
{
    Signal s(static_cast<std::size_t>(samplesFor(0.120)));
    Noise noise;

    struct Burst {
        double start;
        double freq;
        double q;
        double decay;
        double gain;
    };
    // First the snap of the spring, then the lever hitting its stop: lower and a bit softer.
    constexpr std::array<Burst, 2> bursts{{
        {0.000, 3200.0, 1.2, 0.0035, 1.0},
        {0.032, 1900.0, 1.6, 0.0060, 0.75},
    }};
    for (const Burst &b : bursts) {
        BandPass filter(b.freq, b.q);
        const auto first = static_cast<std::size_t>(samplesFor(b.start));
        for (std::size_t i = first; i < s.size(); ++i) {
            const double t = static_cast<double>(i - first) / kSampleRate;
            // A 0.3 ms onset keeps the transient sharp without a one-sample step.
            const double onset = std::min(1.0, t / 0.0003);
            s[i] += b.gain * onset * std::exp(-t / b.decay) * filter.process(noise.next());
        }
    }

    // The body of the housing: a short low thunk whose pitch sags as it dies away.
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = 80.0 + 60.0 * std::exp(-t / 0.015);
        s[i] += 0.35 * std::exp(-t / 0.025) * std::sin(phase);
        phase = std::fmod(phase + kTwoPi * f / kSampleRate, kTwoPi);
    }

    applyFades(s, 0.0015, 0.030);
    normalise(s);
    return s;
}

void putLe(std::ofstream &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

bool writeWav(const std::filesystem::path &path, const Signal &s)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bitsPerSample = 16;
    constexpr std::uint32_t blockAlign = channels * bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(s.size() * blockAlign);

    out.write("RIFF", 4);
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channels, 2);
    putLe(out, kSampleRate, 4);
    putLe(out, kSampleRate * blockAlign, 4);
    putLe(out, blockAlign, 2);
    putLe(out, bitsPerSample, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    for (double v : s) {
        const double scaled = std::clamp(std::round(v * 32767.0), -32768.0, 32767.0);
        putLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(scaled)) & 0xffffu, 2);
    }
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "make_sounds") << " OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "make_sounds: cannot create " << outDir.string() << ": " << ec.message()
                  << '\n';
        return 1;
    }

    struct Job {
        std::string name;
        Signal signal;
    };
    constexpr std::array<double, 4> basePitch{523.25, 659.26, 783.99, 1046.50};
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < basePitch.size(); ++i) {
        const int trivialNumber = 21 + 2 * static_cast<int>(i);
        jobs.push_back(
            {"beep" + std::to_string(trivialNumber) + ".wav", trivialTone(basePitch[i])});
        jobs.push_back(
            {"beep" + std::to_string(trivialNumber + 1) + ".wav", nonTrivialTone(basePitch[i])});
    }
    jobs.push_back({"beep06.wav", switchClack()});

    for (const Job &job : jobs) {
        const std::filesystem::path path = outDir / job.name;
        if (!writeWav(path, job.signal)) {
            std::cerr << "make_sounds: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    return 0;
}
