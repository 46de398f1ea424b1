// "panel.rz1": the confirmation box, the palette panel and the message box, each composed
// where the editor shows it and then moved to the place the editor cuts it from.
#include "icons.h"
#include "panel_palette.h"
#include "pictures.h"
#include "widgets.h"

namespace datagen {
namespace {

using namespace editor::layout;
namespace pe = editor::layout::palette_button;

constexpr int kCounterLabelGap = 4;  // space between a label and its counter field

// A groove across columns left..right on row y (a dark line over a light one).
void groove(Bitmap& b, int left, int right, int y) {
    b.hline(left, right, y, kColourShadow);
    b.hline(left, right, y + 1, kColourLightEdge);
}

void draw_confirm_box(Bitmap& b) {
    const Region r = box_region(kConfirmBoxPicture);
    panel_box(b, r);
    draw_mask(b, icons::kWarning, r.left + 6, kConfirmHeading.y, kColourHeading);
    groove(b, r.left + 4, r.right - 4, kConfirmYes.y - 6);
    text_button(b, kConfirmYes, "Yes");
    text_button(b, kConfirmNo, "No");
}

void draw_message_box(Bitmap& b) {
    const Region r = box_region(kMessageBoxPicture);
    panel_box(b, r);
    b.fill(r.left + 2, r.top + 2, r.right - 2, r.top + 4, kColourTitleBar);
    // The name is typed and erased in the box colour, so its field keeps that colour.
    recessed(
        b,
        {static_cast<int16_t>(kMessageName.x - 2), static_cast<int16_t>(kMessageName.y - 2),
         static_cast<int16_t>(kMessageExtension.x - 5), static_cast<int16_t>(kMessageName.y + 8)},
        kColourBoxBack);
}

// A label that ends just left of a counter's field.
void counter_label(Bitmap& b, const CounterPlace& c, std::string_view label) {
    const int fieldLeft = c.x + 5 * (5 - c.cells) - 3;
    draw_text(b, label, fieldLeft - kCounterLabelGap - (text_width(label) - 1), c.y - 1,
              kColourLabel);
}

void swatch(Bitmap& b, Point at, uint8_t frame) {
    const int s = kPaletteSwatchSize;
    b.fill(at.x - 1, at.y - 1, at.x + s, at.y + s, frame);
    b.fill(at.x, at.y, at.x + s - 1, at.y + s - 1, formats::kFirstFileColour);
}

void draw_palette_panel(Bitmap& b) {
    const Region r = box_region(kPalettePanelPicture);
    panel_box(b, r);
    title_strip(b, r.left + 2, 180, r.top + 1, 8, "Palette");

    // The colour grid on its background, all 256 entries.
    const int last = kPaletteGridPitch * (kPaletteGridColumns - 1) + kPaletteGridSquare;
    recessed(b,
             {static_cast<int16_t>(kPaletteGrid.x - 1), static_cast<int16_t>(kPaletteGrid.y - 1),
              static_cast<int16_t>(kPaletteGrid.x + last),
              static_cast<int16_t>(kPaletteGrid.y + kPaletteGridPitch * (kPaletteGridRows - 1) +
                                   kPaletteGridSquare)},
             kColourLabel);
    for (int c = 0; c < kPaletteGridColumns * kPaletteGridRows; ++c) {
        const int x = kPaletteGrid.x + kPaletteGridPitch * (c % kPaletteGridColumns);
        const int y = kPaletteGrid.y + kPaletteGridPitch * (c / kPaletteGridColumns);
        b.fill(x, y, x + kPaletteGridSquare - 1, y + kPaletteGridSquare - 1,
               static_cast<uint8_t>(c));
    }

    // Red, green and blue of the current colour.
    const auto& buttons = kPaletteButtons;
    const struct {
        const CounterPlace& counter;
        const char* label;
        int up;
    } components[] = {{kPaletteRedCounter, "Red", pe::kRedUp},
                      {kPaletteGreenCounter, "Green", pe::kGreenUp},
                      {kPaletteBlueCounter, "Blue", pe::kBlueUp}};
    for (const auto& c : components) {
        counter_label(b, c.counter, c.label);
        counter_field(b, c.counter);
        arrow_button(b, buttons[static_cast<size_t>(c.up)], Arrow::up);
        arrow_button(b, buttons[static_cast<size_t>(c.up + 1)], Arrow::down);
    }
    icon_button(b, buttons[pe::kBrighten], icons::kPlus);
    icon_button(b, buttons[pe::kDarken], icons::kMinus);
    text_button(b, buttons[pe::kClose], "OK");
    icon_button(b, buttons[pe::kToRangeStart], icons::kToRangeStart);
    icon_button(b, buttons[pe::kToRangeEnd], icons::kToRangeEnd);

    // Current colour and range: counters as the editor shows them on opening (all 16).
    counter_label(b, kPaletteColourCounter, "Colour");
    counter_value(b, kPaletteColourCounter, formats::kFirstFileColour);
    arrow_button(b, buttons[pe::kColourUp], Arrow::up);
    arrow_button(b, buttons[pe::kColourDown], Arrow::down);
    counter_label(b, kPaletteRangeStartCounter, "Range");
    counter_value(b, kPaletteRangeStartCounter, formats::kFirstFileColour);
    arrow_button(b, buttons[pe::kRangeStartUp], Arrow::up);
    arrow_button(b, buttons[pe::kRangeStartDown], Arrow::down);
    counter_label(b, kPaletteRangeEndCounter, "-");
    counter_value(b, kPaletteRangeEndCounter, formats::kFirstFileColour);
    arrow_button(b, buttons[pe::kRangeEndUp], Arrow::up);
    arrow_button(b, buttons[pe::kRangeEndDown], Arrow::down);
    swatch(b, kPaletteCurrentSwatch, kColourCounter);
    swatch(b, kPaletteRangeStartSwatch, kColourCounterAlt);
    swatch(b, kPaletteRangeEndSwatch, kColourCounterAlt);

    text_button(b, buttons[pe::kCompact], "Pack");
    text_button(b, buttons[pe::kBlackOut], "Black");
    text_button(b, buttons[pe::kImportPcx], "Import");
    text_button(b, buttons[pe::kRamp], "Ramp");
    text_button(b, buttons[pe::kLoad], "Load");
    text_button(b, buttons[pe::kSave], "Save");
    text_button(b, buttons[pe::kRevert], "Revert");
}

}  // namespace

Bitmap compose_panel_sheet() {
    // The boxes overlap where they are shown, so each is composed on its own screen.
    Bitmap confirm;
    draw_confirm_box(confirm);
    Bitmap message;
    draw_message_box(message);
    Bitmap palette;
    draw_palette_panel(palette);
    Bitmap sheet;
    place_box(sheet, confirm, kConfirmBoxPicture);
    place_box(sheet, message, kMessageBoxPicture);
    place_box(sheet, palette, kPalettePanelPicture);
    return sheet;
}

}  // namespace datagen
