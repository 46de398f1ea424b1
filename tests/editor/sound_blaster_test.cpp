// The Sound Blaster module on the headless card: detection, mixer report, WAV playback.
#include "editor/sound/sound_blaster.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/sound/wave_player.h"
#include "host/machine.h"
#include "host/run.h"
#include "host/sound.h"
#include "host/test_machine.h"

namespace {

namespace fs = std::filesystem;

// Appends the low `bytes` bytes of value, least significant first, as RIFF fields need;
// put_le(out, 0x1234, 2) appends 34h then 12h.
void put_le(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// Copies exactly four characters with no terminator, so each id passed must be a four-letter chunk
// name.
void put_id(std::vector<uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(id[i]));
}

// Samples whose values identify their position, so a misplaced byte shows.
std::vector<uint8_t> numbered(size_t count, uint32_t seed = 0) {
    // The i / 251 term shifts the pattern every 251 samples, so a run moved by 256 places no
    // longer matches: with seed 0, sample 0 is 0 but sample 256 is (1792 + 1) & FFh = 1.
    std::vector<uint8_t> s(count);
    for (size_t i = 0; i < count; ++i) s[i] = uint8_t((i * 7 + i / 251 + seed) & 0xFF);
    return s;
}

// Describes an 8-bit mono PCM file for wav_bytes to lay out, with fields that let a test bend the
// header.
struct Wav {
    // The default rate is the one whose expected time constant is 166 in the tests below.
    uint32_t rate = 11025;
    uint32_t formatLength = 16;       // body bytes after 16 are filled with FFh
    std::vector<uint8_t> extraChunk;  // a chunk put between the format and the data chunk
    std::vector<uint8_t> data;
    int64_t dataLengthField = -1;  // -1: the real data length
};

// Lays out the RIFF header, the format chunk, an optional LIST chunk and the data chunk; with the
// default 16-byte format body and no extra chunk the header is 44 bytes, so the samples start at
// offset 44.
std::vector<uint8_t> wav_bytes(const Wav& w) {
    std::vector<uint8_t> out;
    put_id(out, "RIFF");
    // The RIFF size is figured as for the plain 44-byte layout, 36 plus the data, whatever
    // formatLength or extraChunk say.
    put_le(out, uint32_t(36 + w.data.size()), 4);
    put_id(out, "WAVE");
    put_id(out, "fmt ");
    // The format length field is written as given, so a test can claim 18 or 40 and the player
    // must skip that many body bytes.
    put_le(out, w.formatLength, 4);
    // PCM tag 1, one channel, the rate, a byte rate equal to the rate (one byte per sample), block
    // align 1 and 8 bits.
    put_le(out, 1, 2);
    put_le(out, 1, 2);
    put_le(out, w.rate, 4);
    put_le(out, w.rate, 4);
    put_le(out, 1, 2);
    put_le(out, 8, 2);
    // 20 is the 12-byte RIFF/WAVE start plus the 8-byte format chunk header, so the body ends at
    // 20 + formatLength; a length of 18 adds two FFh bytes after the 16 written.
    out.resize(20 + w.formatLength, 0xFF);
    if (!w.extraChunk.empty()) {
        put_id(out, "LIST");
        put_le(out, uint32_t(w.extraChunk.size()), 4);
        out.insert(out.end(), w.extraChunk.begin(), w.extraChunk.end());
    }
    put_id(out, "data");
    // Overriding the length lets the header claim more than follows, e.g. 100000 over 3000 real
    // samples.
    put_le(out, w.dataLengthField < 0 ? uint32_t(w.data.size()) : uint32_t(w.dataLengthField), 4);
    out.insert(out.end(), w.data.begin(), w.data.end());
    return out;
}

// Every sample the card was asked to play, in order.
std::vector<uint8_t> played_samples() {
    // Joins the pieces in the order host::sound::played() lists them, so splitting and order are
    // checked in one comparison.
    std::vector<uint8_t> all;
    for (const auto& p : host::sound::played())
        all.insert(all.end(), p.samples.begin(), p.samples.end());
    return all;
}

// A drive folder of its own for each test, with a headless machine on it.
class SoundBlasterTest : public ::testing::Test {
   protected:
    // The folder name joins the process id and the test name so concurrent runs get separate
    // folders; remove_all first clears what an interrupted run left.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        drive_ = fs::temp_directory_path() /
                 ("sound_test_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(drive_);
        fs::create_directories(drive_);
    }
    void TearDown() override { fs::remove_all(drive_); }

    // Binary mode keeps the bytes as given; an existing file of the same name is replaced, so a
    // loop can rewrite J.WAV each case.
    void write_file(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(drive_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // `card` sets soundPresent, so one helper builds both the machine with a card and the one
    // without.
    host::RunOptions options(bool card = true) const {
        host::RunOptions o;
        o.backend = host::BackendKind::headless;
        o.echoText = false;
        o.driveRoot = drive_.string();
        o.soundPresent = card;
        return o;
    }

    fs::path drive_;
};

// The cases fit 256 - 1000000 / rate, keeping the low byte, and a card rate of 1000000 / (256 -
// constant): 11025 gives 1000000 / 11025 = 90, constant 166, card rate 1000000 / 90 = 11111; rate
// 1 gives 256 - 1000000, low byte 192, card rate 1000000 / 64 = 15625.
TEST_F(SoundBlasterTest, TimeConstantFromTheRateAndTheCardPlaysAtTheRateItGives) {
    struct Case {
        uint32_t rate;
        uint8_t constant;
        uint32_t cardRate;
    };
    for (const Case& c : {Case{11025, 166, 11111}, Case{22050, 211, 22222}, Case{8000, 131, 8000},
                          Case{44100, 234, 45454}, Case{1, 192, 15625}}) {
        SCOPED_TRACE(c.rate);
        Wav w;
        w.rate = c.rate;
        w.data = numbered(500);
        write_file("J.WAV", wav_bytes(w));
        host::TestMachine m(options());
        editor::play_wave_file("J.WAV");
        EXPECT_EQ(host::sound::time_constant(), c.constant);
        EXPECT_TRUE(host::sound::speaker_on());
        ASSERT_EQ(host::sound::played().size(), 1u);
        EXPECT_EQ(host::sound::played()[0].rate, c.cardRate);
        EXPECT_EQ(host::sound::played()[0].samples, w.data);
    }
}

// Seeding with the length gives each case different samples; 140000 splits as 65000 + 65000 +
// 10000, and the joined pieces must equal the data.
TEST_F(SoundBlasterTest, LongDataIsPlayedWholeInPiecesOfAtMost65000InOrder) {
    struct Case {
        size_t length;
        std::vector<size_t> pieces;
    };
    for (const Case& c : {Case{1, {1}}, Case{65000, {65000}}, Case{65001, {65000, 1}},
                          Case{130000, {65000, 65000}}, Case{140000, {65000, 65000, 10000}}}) {
        SCOPED_TRACE(c.length);
        Wav w;
        w.data = numbered(c.length, uint32_t(c.length));
        write_file("J.WAV", wav_bytes(w));
        host::TestMachine m(options());
        editor::play_wave_file("J.WAV");
        std::vector<size_t> pieces;
        for (const auto& p : host::sound::played()) pieces.push_back(p.samples.size());
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(played_samples(), w.data);
    }
}

// The next chunk is looked for at 20 + formatLength, so lengths of 18 and 40 must still reach the
// data chunk.
TEST_F(SoundBlasterTest, NextChunkIsFoundAfterTheFormatChunkLengthAndTakenAsData) {
    Wav longFormat;
    longFormat.formatLength = 18;
    longFormat.data = numbered(300);
    Wav veryLongFormat;
    veryLongFormat.formatLength = 40;
    veryLongFormat.data = numbered(300, 9);
    // An extra chunk before the data is played as if it were the data.
    Wav extra;
    extra.extraChunk = numbered(64, 5);
    extra.data = numbered(300, 3);
    for (const auto& [w, expected] :
         {std::pair{longFormat, longFormat.data}, std::pair{veryLongFormat, veryLongFormat.data},
          std::pair{extra, extra.extraChunk}}) {
        // The extra-chunk case also has format length 16, so the trace tells it apart from the
        // others only by its place in the loop.
        SCOPED_TRACE(w.formatLength);
        write_file("J.WAV", wav_bytes(w));
        host::TestMachine m(options());
        editor::play_wave_file("J.WAV");
        EXPECT_EQ(played_samples(), expected);
        // All three files keep the default rate of 11025, so the constant is 166 in each.
        EXPECT_EQ(host::sound::time_constant(), 166);
    }
}

// One value goes into both 80h (IRQ) and 81h (DMA). In 80h, bits 0 to 3 give IRQ 2, 5, 7 and 10
// and the lowest set bit wins (03h gives 2, 0Ch gives 7); in 81h, bits 0, 1, 3, 5, 6 and 7 give
// DMA 0, 1, 3, 5, 6 and 7, bits 2 and 4 are passed over (0Ch gives 3, F0h gives 5), and no usable
// bit gives 0.
TEST_F(SoundBlasterTest, MixerResourceBitsAreTestedFromTheLowest) {
    struct Case {
        uint8_t reg;
        int irq;
        int dma;
    };
    const Case cases[] = {
        {0x00, 0, 0}, {0x01, 2, 0}, {0x02, 5, 1}, {0x04, 7, 0}, {0x08, 10, 3}, {0x10, 0, 0},
        {0x20, 0, 5}, {0x40, 0, 6}, {0x80, 0, 7}, {0x22, 5, 1}, {0x06, 5, 1},  {0x0C, 7, 3},
        {0xF0, 0, 5}, {0xC0, 0, 6}, {0x03, 2, 0}, {0xFF, 2, 0}, {0x14, 7, 0},
    };
    // One machine serves every case, since each case writes both registers before reading.
    host::TestMachine m(options());
    for (const Case& c : cases) {
        m->sound.mixer[0x80] = c.reg;
        m->sound.mixer[0x81] = c.reg;
        EXPECT_EQ(editor::sound_irq_setting(), c.irq) << std::hex << int(c.reg);
        EXPECT_EQ(editor::sound_dma_setting(), c.dma) << std::hex << int(c.reg);
    }
}

TEST_F(SoundBlasterTest, HostCardIsDetectedReportsIrq5Dma1AndGetsTheMixerSetUp) {
    host::TestMachine m(options());
    EXPECT_EQ(editor::sound_irq_setting(), 5);
    EXPECT_EQ(editor::sound_dma_setting(), 1);
    // Filling 00h–7Fh with 5Ah makes every register written by the set-up show its new value,
    // while 80h and 81h keep the card's IRQ 5 and DMA 1.
    for (int reg = 0; reg < 0x80; ++reg) m->sound.mixer[size_t(reg)] = 0x5A;
    EXPECT_EQ(editor::dsp_version(), 3);
    EXPECT_EQ(editor::detect_sound_blaster(), 1);
    const std::pair<uint8_t, uint8_t> setup[] = {{0x00, 0xFF}, {0x04, 0xFF}, {0x0A, 0x00},
                                                 {0x0C, 0x26}, {0x0E, 0x20}, {0x22, 0x99},
                                                 {0x26, 0x00}, {0x28, 0x00}, {0x2E, 0x00}};
    for (const auto& [reg, value] : setup)
        EXPECT_EQ(host::sound::read_mixer(reg), value) << std::hex << int(reg);
    // Register 30h is outside the set-up list, so it must still hold the 5Ah written above.
    EXPECT_EQ(host::sound::read_mixer(0x30), 0x5A);  // registers outside the set-up are left
    EXPECT_EQ(editor::sound_irq_setting(), 5);
    EXPECT_EQ(editor::sound_dma_setting(), 1);
}

TEST_F(SoundBlasterTest, WithoutACardNothingIsDetectedOrPlayedAndTheProgramGoesOn) {
    Wav w;
    w.data = numbered(1000);
    write_file("J.WAV", wav_bytes(w));
    bool returned = false;
    // The captured values start at the opposite of what is expected, so each check proves the
    // lambda really assigned them.
    size_t pieces = 99;
    bool speaker = true;
    // host::run is used instead of a TestMachine so the output and the fact that play_wave_file
    // returned can be checked.
    const auto r = host::run(options(false), [&] {
        EXPECT_EQ(editor::detect_sound_blaster(), 0);
        EXPECT_FALSE(editor::sound_irq_setting() == 5 && editor::sound_dma_setting() == 1);
        editor::play_wave_file("J.WAV");
        pieces = host::sound::played().size();
        speaker = host::sound::speaker_on();
        returned = true;
    });
    EXPECT_TRUE(returned);
    EXPECT_EQ(r.output, "");
    EXPECT_EQ(pieces, 0u);
    EXPECT_FALSE(speaker);
}

TEST_F(SoundBlasterTest, MissingFileEndsTheProgramWithStatus0AndNoMessage) {
    for (bool card : {true, false}) {
        SCOPED_TRACE(card);
        bool returned = false;
        size_t pieces = 99;
        const auto r = host::run(options(card), [&] {
            // The count is taken before the call because a missing file ends the program inside
            // play_wave_file, so `returned` must stay false.
            pieces = host::sound::played().size();
            editor::play_wave_file("orvantis.wav");
            returned = true;
        });
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output, "");
        EXPECT_FALSE(returned);
        EXPECT_EQ(pieces, 0u);
    }
}

// Every case's samples are a prefix of numbered(66000), so anything played can be checked against
// one reference.
TEST_F(SoundBlasterTest, BadHeadersPlayAtMostWhatTheFileHolds) {
    const std::vector<uint8_t> samples = numbered(66000);
    Wav rate0;
    rate0.rate = 0;
    rate0.data = numbered(500);
    Wav rateHighWordOnly;  // rate 65536: the low word the player reads is 0
    rateHighWordOnly.rate = 65536;
    rateHighWordOnly.data = numbered(500);
    Wav shortData;
    shortData.data = std::vector<uint8_t>(samples.begin(), samples.begin() + 3000);
    shortData.dataLengthField = 100000;
    Wav shortSecondPiece;
    shortSecondPiece.data = samples;
    shortSecondPiece.dataLengthField = 0xFFFFFFFF;
    Wav hugeFormat;
    hugeFormat.data = numbered(100);
    std::vector<uint8_t> hugeFormatBytes = wav_bytes(hugeFormat);
    // Bytes 16–19 are the format length field (after RIFF, size, WAVE and "fmt "), set here to
    // FFFFFFFFh.
    hugeFormatBytes[16] = hugeFormatBytes[17] = hugeFormatBytes[18] = hugeFormatBytes[19] = 0xFF;
    std::vector<uint8_t> truncated = wav_bytes(shortData);
    // 22 bytes end two bytes into the format body.
    truncated.resize(22);
    std::vector<uint8_t> noDataLength = wav_bytes(shortData);
    // With a 16-byte format body, "data" sits at 36–39 and its length at 40–43, so 42 bytes cut
    // the length field in half.
    noDataLength.resize(42);

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<size_t> pieces;
    };
    const Case cases[] = {
        {"rate 0", wav_bytes(rate0), {}},
        {"rate 65536", wav_bytes(rateHighWordOnly), {}},
        {"data length past the end", wav_bytes(shortData), {3000}},
        {"second piece past the end", wav_bytes(shortSecondPiece), {65000, 1000}},
        {"format length FFFFFFFFh", hugeFormatBytes, {}},
        {"file ends in the header", truncated, {}},
        {"file ends in the data length", noDataLength, {}},
        {"empty file", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("J.WAV", c.file);
        host::TestMachine m(options());
        editor::play_wave_file("J.WAV");
        std::vector<size_t> pieces;
        for (const auto& p : host::sound::played()) pieces.push_back(p.samples.size());
        EXPECT_EQ(pieces, c.pieces);
        // Whatever is played is the start of the data the file really holds.
        const std::vector<uint8_t> got = played_samples();
        // got is never longer than 66000 here, so std::equal compares it against the start of
        // samples.
        EXPECT_TRUE(std::equal(got.begin(), got.end(), samples.begin()));
    }
}

// Writes 8-bit unsigned mono samples as a WAV file, for listening to what the card got.
void write_recording(const fs::path& path, const std::vector<uint8_t>& samples, uint32_t rate) {
    // The file gets the same 44-byte layout the player reads, with the card's rate as its rate.
    Wav w;
    w.rate = rate;
    w.data = samples;
    const auto bytes = wav_bytes(w);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The shipped jingle is played from the VELKO folder of the drive named by VELKO_TEST_DRIVE, with
// the default card.
TEST_F(SoundBlasterTest, GeneratedJingleIsPlayedWholeAndSoundsClean) {
    host::RunOptions o;
    o.driveRoot = VELKO_TEST_DRIVE;
    o.currentDir = "\\VELKO\\";
    host::TestMachine m(o);
    editor::play_wave_file("orvantis.wav");
    ASSERT_EQ(host::sound::played().size(), 1u);
    const auto& piece = host::sound::played()[0];
    EXPECT_EQ(host::sound::time_constant(), 166);
    EXPECT_EQ(piece.rate, 11111u);

    std::ifstream in(fs::path(VELKO_TEST_DRIVE) / "VELKO" / "orvantis.wav", std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(file.size(), 44u);
    // Comparing from offset 44 expects the jingle to have the plain header, so the whole data
    // chunk goes out as one piece.
    EXPECT_EQ(piece.samples, std::vector<uint8_t>(file.begin() + 44, file.end()));

    // The length is timed at the file's own 11025 rate, not at the card's 11111.
    const double seconds = double(piece.samples.size()) / 11025;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 4.0);
    int peak = 0;
    for (uint8_t s : piece.samples) peak = std::max(peak, std::abs(int(s) - 128));
    // Peak distance from the 128 midpoint in decibels; a peak of 90 gives 20 log10(90 / 128) ≈
    // -3.1 dB, inside the range.
    const double peakDb = 20 * std::log10(peak / 128.0);
    EXPECT_GT(peakDb, -4.0);
    EXPECT_LT(peakDb, -2.0);
    // Starts and ends on the zero line, and no step between samples is a click.
    EXPECT_EQ(piece.samples.front(), 128);
    EXPECT_EQ(piece.samples.back(), 128);
    int largestStep = 0;
    for (size_t i = 1; i < piece.samples.size(); ++i)
        largestStep =
            std::max(largestStep, std::abs(int(piece.samples[i]) - int(piece.samples[i - 1])));
    // A step of 64 or more between neighbouring samples would be half the swing from the midpoint
    // to full scale.
    EXPECT_LT(largestStep, 64);

    // The recording goes to the test temp folder so it can be listened to after the run.
    write_recording(fs::path(::testing::TempDir()) / "orvantis_recorded.wav", piece.samples,
                    piece.rate);
}

}  // namespace
