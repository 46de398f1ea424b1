// The command line: help, bad arguments (one line, exit status 2) and `vka info`.
#include <gtest/gtest.h>

#include "vka_fixture.h"

namespace {

using vka_test::run_vka;

// Each spelling, including help after a command, must print the usage text to standard output,
// exit with 0 and write nothing to standard error.
TEST(VkaCommandLine, HelpGoesToStandardOutputWithStatusZero) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--help"}, {"-h"}, {"help"}, {"info", "--help"}}) {
        const auto r = run_vka(words);
        EXPECT_EQ(r.status, 0) << words[0];
        EXPECT_NE(r.out.find("vka info FILE.VKA"), std::string::npos) << words[0];
        EXPECT_TRUE(r.err.empty()) << words[0];
    }
}

TEST(VkaCommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
    vka_test::ScratchDir dir;
    const std::string anim = dir.path("A.VKA");
    // A real two-frame file lets the info and export cases fail on their arguments, not on a file
    // that cannot be opened.
    vka_test::write_bytes(anim, vka_test::vka_bytes(vka_test::sample_animation(2, false)));
    struct Case {
        std::vector<std::string> words;
        const char* says;  // a piece of the message
    };
    // The scale cases check both ends of the range from 1 to 16 and a value that is not a whole
    // number, and the messages quote the value that was refused.
    const Case cases[] = {
        {{}, "no command"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"info"}, "missing the animation file"},
        {{"info", anim, anim}, "unexpected argument"},
        {{"info", anim, "--jsn"}, "unknown option '--jsn'"},
        {{"info", anim, "--json", "--json"}, "given twice"},
        {{"info", anim, "--json=yes"}, "takes no value"},
        {{"export", anim}, "missing the animation file and the output"},
        {{"export", anim, "out.bmp"}, "must be a .gif or a .png"},
        {{"export", anim, "o.gif", "--columns", "2"}, "--columns is for PNG sheets"},
        {{"export", anim, "o.gif", "--json", "o.json"}, "--json is for PNG sheets"},
        {{"export", anim, "o-%s.png"}, "not a per-frame name"},
        {{"export", anim, "o-%02d.gif"}, "not a per-frame name"},
        {{"export", anim, "o.png", "--scale", "0"}, "--scale wants a whole number from 1 to 16"},
        {{"export", anim, "o.png", "--scale", "17"}, "not '17'"},
        {{"export", anim, "o.png", "--scale", "2x"}, "not '2x'"},
        {{"export", anim, "o.png", "--scale"}, "--scale needs a value"},
        {{"export", anim, "o.png", "--columns", "31"}, "--columns wants"},
        {{"import", "a.png"}, "missing -o OUT.VKA"},
        {{"import", "-o", "x.VKA"}, "missing the pictures"},
        {{"import", "a.png", "-o", "x.VKA", "--loop", "--once"}, "contradict"},
        {{"import", "a.png", "-o", "x.VKA", "--delay", "1001"}, "--delay wants"},
        {{"import", "a.png", "-o", "x.VKA", "--speed", "-1"}, "--speed wants"},
        {{"palette", anim}, "missing the palette"},
        {{"palette", anim, "b.xyz"}, "cannot tell the format of 'b.xyz'"},
        {{"palette", anim, "b.gpl", "--format", "bmp"}, "--format wants"},
    };
    for (const Case& c : cases) {
        const auto r = run_vka(c.words);
        // The last word names the case in failure output, and (none) stands for the empty command
        // line.
        const std::string line = c.words.empty() ? "(none)" : c.words.back();
        EXPECT_EQ(r.status, 2) << line;
        EXPECT_TRUE(r.out.empty()) << line;
        // rfind starting at position 0 matches only at the start, so this checks that the message
        // begins with "vka: ".
        EXPECT_EQ(r.err.rfind("vka: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The first newline must be the final character, so the message is one line ending in a
        // newline; an empty stream would pass this check but fails the prefix check above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

// With speed 15, delays 0 and 1000 give shown times of 15 and 1015 ms, so shown time is delay plus
// speed.
TEST(VkaInfo, ListsCountSpeedLoopDelaysAndColours) {
    vka_test::ScratchDir dir;
    formats::AnimationFile a = vka_test::sample_animation(2, true);
    a.speed = 15;
    a.delays[0] = 0;
    a.delays[1] = 1000;
    for (auto& frame : a.frames) frame.fill(16);
    a.frames[1][5] = 200;
    // Pixel 799 lies past the 784 pixels of a 28 by 28 frame, so colour 99 must not appear among
    // the colours used.
    a.frames[1][799] = 99;  // past the picture: not a pixel
    const std::string anim = dir.path("A.VKA");
    vka_test::write_bytes(anim, vka_test::vka_bytes(a));

    const auto text = run_vka({"info", anim});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("2 frames, speed 15 ms, loops"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("frame 1: delay 0 ms, shown 15 ms"), std::string::npos);
    EXPECT_NE(text.out.find("frame 2: delay 1000 ms, shown 1015 ms"), std::string::npos);
    EXPECT_NE(text.out.find("colours used: 2 (16 200)"), std::string::npos) << text.out;

    // Putting --json before the file name is accepted as well.
    const auto json = run_vka({"info", "--json", anim});
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"frames\": 2"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"loop\": true"), std::string::npos);
    EXPECT_NE(json.out.find("\"delays\": [0, 1000]"), std::string::npos);
    EXPECT_NE(json.out.find("\"shownMs\": [15, 1015]"), std::string::npos);
    EXPECT_NE(json.out.find("\"coloursUsed\": [16, 200]"), std::string::npos);
}

TEST(VkaInfo, RefusesFilesThatAreNotWholeAnimations) {
    vka_test::ScratchDir dir;
    std::vector<uint8_t> good = vka_test::vka_bytes(vka_test::sample_animation(3, false));
    std::vector<uint8_t> zeroFrames = good;
    // Byte 732 is the one whose change brings the "frame count" messages, and both 0 and 31 are
    // refused.
    zeroFrames[732] = 0;
    std::vector<uint8_t> thirtyOne = good;
    thirtyOne[732] = 31;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    };
    // Keeping only 700 bytes gives "too short", while dropping only the last byte gives
    // "truncated", so the two are told apart.
    const Case cases[] = {
        {"SHORT.VKA", std::vector<uint8_t>(good.begin(), good.begin() + 700), "too short"},
        {"ZERO.VKA", zeroFrames, "frame count 0"},
        {"MANY.VKA", thirtyOne, "frame count 31"},
        {"CUT.VKA", std::vector<uint8_t>(good.begin(), good.end() - 1), "truncated"},
    };
    for (const Case& c : cases) {
        vka_test::write_bytes(dir.path(c.name), c.bytes);
        const auto r = run_vka({"info", dir.path(c.name)});
        // A file that cannot be used gives status 1, unlike the bad-argument status 2.
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // A missing file also gives status 1, with its own "cannot open" message.
    const auto missing = run_vka({"info", dir.path("NONE.VKA")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("cannot open"), std::string::npos) << missing.err;
}

}  // namespace
