// Export then import gives back the same animation: pixels (panel colours and 0 included),
// colours, delays, speed and loop, through a GIF, a PNG sheet and per-frame PNGs.
#include <gtest/gtest.h>

#include "tools/vka/animation_io.h"
#include "vka_fixture.h"

namespace {

using vka_test::run_vka;

// One way out and back. It holds the export options and the output name, which for per-frame
// export is a %02d pattern yielding A-01.png onward, plus the files given to import in frame
// order.
struct Route {
    const char* name;
    std::vector<std::string> exportOptions;
    std::string output;  // file name in the scratch folder
    std::vector<std::string> importFiles;
};

// For both loop settings, each route exports the sample, imports it into B.VKA and demands the
// same frame count, speed, loop byte, delays, pixels and colours. The transparent and scaled
// routes must still return pixels of 0 and of 5 and 15.
TEST(VkaRoundTrip, ExportThenImportGivesTheSameAnimation) {
    const Route routes[] = {
        {"gif", {}, "A.gif", {"A.gif"}},
        {"gif, transparent, scaled", {"--transparent", "--scale", "3"}, "A.gif", {"A.gif"}},
        {"sheet, one row", {}, "A.png", {"A.png"}},
        {"sheet, 2 columns, scaled", {"--columns", "2", "--scale", "2"}, "A.png", {"A.png"}},
        {"sheet, transparent", {"--transparent", "--columns", "4"}, "A.png", {"A.png"}},
        {"per frame",
         {},
         "A-%02d.png",
         {"A-01.png", "A-02.png", "A-03.png", "A-04.png", "A-05.png"}},
    };
    for (const bool loop : {false, true}) {
        formats::AnimationFile a = vka_test::sample_animation(5, loop);
        // A GIF stores delays in hundredths of a second, so 33 ms has no exact GIF value. Like the
        // delay of 0, it must still come back unchanged.
        a.delays[2] = 33;  // not a whole number of hundredths
        a.delays[3] = 0;
        for (const Route& route : routes) {
            // A fresh folder per route, so no route can import files another one left.
            vka_test::ScratchDir dir;
            vka_test::write_bytes(dir.path("A.VKA"), vka_test::vka_bytes(a));
            std::vector<std::string> words = {"export", dir.path("A.VKA"), dir.path(route.output)};
            words.insert(words.end(), route.exportOptions.begin(), route.exportOptions.end());
            const auto exported = run_vka(words);
            ASSERT_EQ(exported.status, 0) << route.name << ": " << exported.err;

            std::vector<std::string> import = {"import"};
            for (const std::string& file : route.importFiles) import.push_back(dir.path(file));
            import.insert(import.end(), {"-o", dir.path("B.VKA")});
            const auto imported = run_vka(import);
            ASSERT_EQ(imported.status, 0) << route.name << ": " << imported.err;
            const formats::AnimationFile b = vka::load_animation(dir.path("B.VKA"));
            EXPECT_TRUE(vka_test::same_animation(a, b)) << route.name << (loop ? " loop" : "");
        }
    }
}

// Thirty frames in 7 columns make a sheet of 5 rows whose last row holds only 2 frames.
TEST(VkaRoundTrip, AThirtyFrameAnimationFitsTheGridAndTheLimit) {
    vka_test::ScratchDir dir;
    const formats::AnimationFile a = vka_test::sample_animation(30, true);
    vka_test::write_bytes(dir.path("A.VKA"), vka_test::vka_bytes(a));
    const std::vector<std::vector<std::string>> exports = {
        {"export", dir.path("A.VKA"), dir.path("A.gif")},
        {"export", dir.path("A.VKA"), dir.path("A.png"), "--columns", "7"},
    };
    for (const auto& words : exports) {
        ASSERT_EQ(run_vka(words).status, 0) << words[2];
        // Each import overwrites B.VKA, so only the current export is compared.
        const auto r = run_vka({"import", words[2], "-o", dir.path("B.VKA")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(vka_test::same_animation(a, vka::load_animation(dir.path("B.VKA"))))
            << words[2];
    }
}

}  // namespace
