#include "tools/monkey/monkey_script.h"

#include <iterator>
#include <random>

#include "editor/layout.h"

namespace monkey {

namespace {

constexpr int kScreenWidth = 320, kScreenHeight = 200;
constexpr int kMaxWaitMs = 600;       // the longest pause between two events
constexpr int kDragStepMs = 30;       // time the pointer rests before and after a drag's move
constexpr int kDialogOpenMs = 300;    // time given to a box or a screen to come up
constexpr int kMaxSequenceSteps = 6;  // steps inside a palette, canvas or settings sequence

const char* const kKeys[] = {"esc", "enter", "backspace", "a", "w", "1", "\\", "left", "up"};
const char* const kNames[] = {"walk", "a", "zz9", "pal", "run_1"};
// Directories typed into the settings box: one leading outside through a folder link, one
// without its final backslash, the root, a name of nothing.
const char* const kDirectories[] = {"\\VELKO\\OUT\\", "\\VELKO\\ANIM", "\\", "walk",
                                    "\\VELKO\\PAL\\"};

// Builds the script, counting events and stopping at the asked number.
class Session {
   public:
    explicit Session(const ScenarioOptions& options) : options_(options), random_(options.seed) {}

    int pick(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    bool full() const { return count_ >= options_.events; }
    const std::string& text() const { return text_; }

    // One event of one or more script lines.
    void add(const std::string& lines) {
        if (full()) return;
        text_ += lines;
        ++count_;
    }

    void click_at(int x, int y, bool right = false) {
        steer(x, y);
        add("click " + std::to_string(x) + " " + std::to_string(y) + (right ? " right\n" : "\n"));
    }

    void click_in(const editor::layout::Rect& r, bool right = false) {
        click_at(r.x + r.w / 2, r.y + r.h / 2, right);
    }

    void wait(int ms) { add("wait " + std::to_string(ms) + "\n"); }

    // A click on a main panel button; Quit is replaced by Next Frame unless it is allowed,
    // and then answered now and then with Yes, else with No.
    void panel_button(int button) {
        const bool quit = button == editor::layout::panel_button::kQuit;
        if (quit && !options_.allowQuit) button = editor::layout::panel_button::kNextFrame;
        click_in(editor::layout::kPanelButtons[size_t(button)], pick(4) == 0);
        if (quit && options_.allowQuit) {
            wait(kDialogOpenMs);
            click_in(pick(4) == 0 ? editor::layout::kConfirmYes : editor::layout::kConfirmNo);
        }
    }

    // A click anywhere on the screen.
    void click_anywhere() { click_at(pick(kScreenWidth), pick(kScreenHeight), pick(3) == 0); }

    // A point on the zoomed canvas.
    int canvas_x() { return editor::layout::kCanvasArea.left + pick(canvasWidth()); }
    int canvas_y() { return editor::layout::kCanvasArea.top + pick(canvasHeight()); }

    void drag_over_canvas() {
        int x = canvas_x(), y = canvas_y();
        int toX = canvas_x(), toY = canvas_y();
        steer(x, y);
        steer(toX, toY);
        const std::string rest = std::to_string(kDragStepMs);
        add("move " + std::to_string(x) + " " + std::to_string(y) + "\npress left\nwait " + rest +
            "\nmove " + std::to_string(toX) + " " + std::to_string(toY) + "\nwait " + rest +
            "\nrelease left\n");
    }

    void key() { add(std::string("key ") + kKeys[pick(int(std::size(kKeys)))] + "\n"); }

    void type_name() {
        add(std::string("type ") + kNames[pick(int(std::size(kNames)))] + "\nkey enter\n");
    }

    // Save Anim: a name, and Yes or No when the file is there already.
    void save_sequence() {
        panel_button(editor::layout::panel_button::kSaveAnimation);
        wait(kDialogOpenMs);
        type_name();
        wait(kDialogOpenMs);
        click_in(pick(2) == 0 ? editor::layout::kConfirmYes : editor::layout::kConfirmNo);
    }

    // Load Anim: a few moves in the list, then OK, Enter or Cancel.
    void load_sequence() {
        panel_button(editor::layout::panel_button::kLoadAnimation);
        wait(kDialogOpenMs);
        for (int steps = pick(4); steps > 0; --steps) {
            if (pick(2) == 0)
                click_in(editor::layout::kBrowserButtons[size_t(
                    pick(editor::layout::browser_button::kOk))]);
            else
                click_at(editor::layout::kListNameX + pick(editor::layout::kListRowPitch * 4),
                         editor::layout::kListTopRowY +
                             editor::layout::kListRowPitch * pick(editor::layout::kListRows));
        }
        switch (pick(3)) {
            case 0:
                click_in(editor::layout::kBrowserButtons[editor::layout::browser_button::kOk]);
                break;
            case 1:
                key_named("enter");
                break;
            default:
                click_in(editor::layout::kBrowserButtons[editor::layout::browser_button::kCancel]);
                break;
        }
        wait(kDialogOpenMs);
    }

    // The palette editor: its buttons (loads, saves and PCX imports among them) and the grid.
    void palette_sequence() {
        panel_button(editor::layout::panel_button::kPalette);
        wait(kDialogOpenMs);
        for (int steps = 1 + pick(kMaxSequenceSteps); steps > 0; --steps) {
            switch (pick(4)) {
                case 0:
                    click_at(
                        editor::layout::kPaletteGrid.x +
                            editor::layout::kPaletteGridPitch *
                                pick(editor::layout::kPaletteGridColumns),
                        editor::layout::kPaletteGrid.y + editor::layout::kPaletteGridPitch *
                                                             pick(editor::layout::kPaletteGridRows),
                        pick(2) == 0);
                    break;
                case 1:
                    type_name();
                    break;
                default:
                    click_in(editor::layout::kPaletteButtons[size_t(
                        pick(editor::layout::palette_button::kCount))]);
                    break;
            }
        }
        click_in(editor::layout::kPaletteButtons[editor::layout::palette_button::kClose]);
    }

    // Canvas mode: painting, its colour buttons and the panel buttons it takes over, Done.
    void canvas_sequence() {
        panel_button(editor::layout::panel_button::kEdit);
        wait(kDialogOpenMs);
        for (int steps = 1 + pick(kMaxSequenceSteps); steps > 0; --steps) {
            switch (pick(3)) {
                case 0:
                    drag_over_canvas();
                    break;
                case 1:
                    click_at(canvas_x(), canvas_y(), pick(2) == 0);
                    break;
                default:
                    click_in(editor::layout::kCanvasButtons[size_t(
                        pick(editor::layout::canvas_button::kCount))]);
                    break;
            }
        }
        click_in(editor::layout::kCanvasButtons[editor::layout::canvas_button::kDone]);
    }

    // The settings box: the mouse speed (steered off without allowQuit), directories typed,
    // Close.
    void settings_sequence() {
        panel_button(editor::layout::panel_button::kSettings);
        wait(kDialogOpenMs);
        for (int steps = 1 + pick(kMaxSequenceSteps); steps > 0; --steps) {
            click_in(editor::layout::kSettingsButtons[size_t(
                pick(editor::layout::settings_button::kCount))]);
            if (pick(2) == 0)
                add(std::string("type ") + kDirectories[pick(int(std::size(kDirectories)))] +
                    "\nkey enter\n");
        }
        click_in(editor::layout::kSettingsButtons[editor::layout::settings_button::kClose]);
    }

   private:
    // Without allowQuit, moves a point off the Quit button and off the settings box's
    // mouse speed buttons: at a speed other than 50 the script's pointer moves no longer
    // land where they aim, and a stray click could then reach Quit and its Yes.
    void steer(int& x, int& y) const {
        if (options_.allowQuit) return;
        const editor::layout::Rect avoid[] = {
            editor::layout::kPanelButtons[editor::layout::panel_button::kQuit],
            editor::layout::kSettingsButtons[editor::layout::settings_button::kSpeedUp],
            editor::layout::kSettingsButtons[editor::layout::settings_button::kSpeedDown]};
        for (bool moved = true; moved;) {
            moved = false;
            for (const editor::layout::Rect& r : avoid)
                if (editor::layout::contains(r, x, y)) {
                    y = (y + r.h + 1) % kScreenHeight;
                    moved = true;
                }
        }
    }

    static int canvasWidth() {
        return editor::layout::kCanvasArea.right - editor::layout::kCanvasArea.left + 1;
    }
    static int canvasHeight() {
        return editor::layout::kCanvasArea.bottom - editor::layout::kCanvasArea.top + 1;
    }
    void key_named(const char* name) { add(std::string("key ") + name + "\n"); }

    const ScenarioOptions& options_;
    std::mt19937 random_;
    std::string text_;
    int count_ = 0;
};

}  // namespace

std::string random_events(const ScenarioOptions& options) {
    Session s(options);
    while (!s.full()) {
        switch (s.pick(14)) {
            case 0:
            case 1:
                s.panel_button(s.pick(editor::layout::panel_button::kCount));
                break;
            case 2:
                s.click_anywhere();
                break;
            case 3:
                s.drag_over_canvas();
                break;
            case 4:
                s.key();
                break;
            case 5:
                s.type_name();
                break;
            case 6:
                s.save_sequence();
                break;
            case 7:
                s.load_sequence();
                break;
            case 8:
                s.palette_sequence();
                break;
            case 9:
                s.canvas_sequence();
                break;
            case 10:
                s.settings_sequence();
                break;
            default:
                s.wait(s.pick(kMaxWaitMs));
                break;
        }
    }
    return s.text();
}

}  // namespace monkey
