/*
 * Runs a combo box inside a dialog made from a one-control template and checks how its list is
 * filled, selected and painted. Small text tables supply the strings; id lists, data arrays and
 * mask tables decide which of them become items and what item data they carry. The tests read the
 * result back through Texts and Data, so that order, text and data are compared as whole lists.
 * The painting tests need no dialog control: they call the static DrawItem on an off-screen image
 * and inspect the pixels. The language is a global that the fills read, so a test that changes it
 * has to put it back.
 */
#include "src/controls/CustomComboBox.h"
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "src/text/TextTable.h"
#include "tests/platform/ui/UiTest.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace custom_combo_box_test {

// Each id owns two neighbouring strings: id 2 reads "OC-48" at index 4, and "OC-48 fr" at index 5
// when g_nLanguage is 1.
constexpr const char* kRates[] = {"OC-3",  "OC-3 fr",  "OC-12", "OC-12 fr",
                                  "OC-48", "OC-48 fr", "STM-1", "STM-1 fr"};
constinit const TextTable g_strRates{"rates", kRates, TextLayout::Bilingual};
constexpr const char* kMono[] = {"DS1", "E1", "DS3", "E3"};
// With one language the id is the index itself, so id 2 reads "DS3".
constinit const TextTable g_strMono{"mono", kMono, TextLayout::MonoLingual};

constexpr int kCombo = 10;
constexpr ui::ControlTemplate kControls[] = {{kCombo, ui::Ctl::Combo}};
constexpr ui::DialogTemplate kTemplate{77, 120, 40, kControls};

// Puts the global language back to 0 on leaving the scope, even when a test ends early, so that
// later tests do not read the second strings.
struct LanguageGuard {
    ~LanguageGuard() { g_nLanguage = 0; }
};

class CustomComboBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        m_dialog.Create();
        // The lookup needs the created dialog. The pointer only refers to the dialog's control and
        // is of no use once m_dialog is gone.
        m_combo = &m_dialog.Control<CCustomComboBox>(kCombo);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < m_combo->GetCount(); ++i) {
            texts.push_back(m_combo->GetLBText(i));
        }
        return texts;
    }
    std::vector<std::int32_t> Data() const {
        std::vector<std::int32_t> data;
        for (int i = 0; i < m_combo->GetCount(); ++i) {
            // The cast to a signed 32-bit value lets negative data such as -4 compare equal to the
            // number that was stored.
            data.push_back(static_cast<std::int32_t>(m_combo->GetItemData(i)));
        }
        return data;
    }

    CDialog m_dialog{kTemplate};
    CCustomComboBox* m_combo = nullptr;
};

using Strings = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;

TEST_F(CustomComboBoxTest, FillsFromIdListsInTheCurrentLanguage) {
    LanguageGuard guard;
    // The -1 ends the id list and makes no item. The data array has no end mark of its own: it
    // holds one value for each id before the -1.
    const std::int32_t ids[] = {2, 0, 3, -1};
    const std::int32_t data[] = {20, 21, 22};
    EXPECT_EQ(m_combo->FillFromTextIds(ids, g_strRates), -1);
    EXPECT_EQ(Texts(), (Strings{"OC-48", "OC-3", "STM-1"}));
    // Without a data array each item carries its own text id, not its row.
    EXPECT_EQ(Data(), (Ints{2, 0, 3}));

    g_nLanguage = 1;
    m_combo->FillFromTextIdsWithData(ids, g_strRates, data);
    // Three items, not six: a fill replaces what the list held. The new language counts from this
    // fill on.
    EXPECT_EQ(Texts(), (Strings{"OC-48 fr", "OC-3 fr", "STM-1 fr"}));
    EXPECT_EQ(Data(), (Ints{20, 21, 22}));

    EXPECT_EQ(m_combo->FillFromMonoTextIds(ids, g_strMono), -1);
    EXPECT_EQ(Texts(), (Strings{"DS3", "DS1", "E3"}));
    m_combo->FillFromMonoTextIdsWithData(ids, g_strMono, data);
    EXPECT_EQ(Data(), (Ints{20, 21, 22}));

    // A list with nothing but its end mark still clears the three items left by the previous fill.
    const std::int32_t empty[] = {-1};
    m_combo->FillFromTextIds(empty, g_strRates);
    EXPECT_EQ(m_combo->GetCount(), 0);
}

TEST_F(CustomComboBoxTest, AddHelpersKeepTheListAndPlaceTheirData) {
    const std::int32_t first[] = {1, 0, -1};
    const std::int32_t more[] = {3, -1};
    const std::int32_t moreData[] = {99};
    m_combo->ResetContent();
    m_combo->AddTextIds(first, g_strRates);
    m_combo->AddTextIdsWithData(more, g_strRates, moreData);
    EXPECT_EQ(Texts(), (Strings{"OC-12", "OC-3", "STM-1"}));
    // The value 99 belongs to the item just appended at row 2, though it is entry 0 of moreData.
    EXPECT_EQ(Data(), (Ints{1, 0, 99}));

    // Without data the item data goes to the id's place in the list, not the added index.
    m_combo->AddMonoTextIds(more, g_strMono);
    EXPECT_EQ(Texts(), (Strings{"OC-12", "OC-3", "STM-1", "E3"}));
    // Id 3 stands at place 0 of its list, so its value 3 replaces the 1 of row 0, while the item
    // added at row 3 keeps data 0.
    EXPECT_EQ(Data(), (Ints{3, 0, 99, 0}));

    m_combo->AddMonoTextIdsWithData(more, g_strMono, moreData);
    EXPECT_EQ(Data().back(), 99);

    const std::int32_t empty[] = {-1};
    m_combo->AddTextIds(empty, g_strRates);
    m_combo->AddTextIdsWithData(empty, g_strRates, moreData);
    // Three items and two single additions make five; the two empty lists neither add nor clear.
    EXPECT_EQ(m_combo->GetCount(), 5);
}

TEST_F(CustomComboBoxTest, MaskedTablesOfferTheCapableEntriesAndEnableTheList) {
    // An entry is an id with a mask for the low and one for the high capability word. The last
    // entry ends the table by its two zero masks; its id plays no part.
    const TextIdMaskEntry table[] = {
        {0, 1u << 0, 0}, {1, 1u << 1, 0}, {2, 0, 1u << 2}, {3, 1u << 3, 0}, {-7, 0, 0}};
    EXPECT_TRUE(m_combo->EnableWindow(FALSE) == FALSE);
    // Bits 1 and 34 (bit 2 of the high word).
    const std::uint64_t caps = (1ull << 1) | (1ull << 34);
    // The result tells the state before the call, as with EnableWindow: nonzero because the list
    // was disabled, FALSE in the next fill because it is already enabled.
    EXPECT_NE(m_combo->FillFromMaskedTable(table, g_strRates, caps), FALSE) << "was disabled";
    // Id 1 matches low bit 1 and id 2 matches high bit 2, which is bit 34 - 32. Ids 0 and 3 ask
    // for bits 0 and 3, which are not set.
    EXPECT_EQ(Texts(), (Strings{"OC-12", "OC-48"}));
    EXPECT_EQ(Data(), (Ints{1, 2}));
    EXPECT_TRUE(m_combo->IsWindowEnabled());

    // A bit above 31 selects only through the high word.
    EXPECT_EQ(m_combo->FillFromMaskedTable(table, g_strRates, 0u, 1u << 2), FALSE);
    EXPECT_EQ(Data(), (Ints{2}));

    // No match: empty and disabled; a later match enables again.
    m_combo->FillFromMaskedTableMono(table, g_strMono, 1ull << 40);
    EXPECT_EQ(m_combo->GetCount(), 0);
    EXPECT_FALSE(m_combo->IsWindowEnabled());
    m_combo->FillFromMaskedList(table, g_strMono, 1ull << 3);
    EXPECT_EQ(Texts(), (Strings{"E3"}));
    EXPECT_TRUE(m_combo->IsWindowEnabled());

    // A zero mask anywhere ends the table early.
    const TextIdMaskEntry early[] = {{0, 1, 0}, {1, 0, 0}, {2, 4, 0}, {-1, 0, 0}};
    // With all capability bits set id 2 would match too, so its absence shows that the zero masks
    // of id 1 stopped the walk.
    m_combo->FillFromMaskedTable(early, g_strRates, ~0ull);
    EXPECT_EQ(Data(), (Ints{0}));
}

TEST_F(CustomComboBoxTest, SelectionByItemData) {
    int changes = 0;
    m_dialog.MapCommand(kCombo, CBN_SELCHANGE, [&] { ++changes; });
    // The result is a found flag, not a row. In an empty list there is no row to fall back on, so
    // the selection stays CB_ERR.
    EXPECT_EQ(m_combo->SelectByItemData(5), 0) << "empty list";
    EXPECT_EQ(m_combo->GetCurSel(), CB_ERR);
    // The same -1 would come from a selected item whose data is -1, so callers cannot tell the two
    // apart.
    EXPECT_EQ(m_combo->GetSelectedItemData(), -1);

    const std::int32_t ids[] = {0, 1, 2, 3, -1};
    const std::int32_t data[] = {7, 9, 7, -4};
    m_combo->FillFromTextIdsWithData(ids, g_strRates, data);
    EXPECT_EQ(m_combo->GetSelectedItemData(), -1) << "no selection after a fill";
    EXPECT_EQ(m_combo->SelectByItemData(7), 1);
    EXPECT_EQ(m_combo->GetCurSel(), 0) << "the first of two";
    EXPECT_EQ(m_combo->SelectByItemData(-4), 1);
    EXPECT_EQ(m_combo->GetSelectedItemData(), -4);
    // A value that is missing selects row 0, here moving the selection away from row 3.
    EXPECT_EQ(m_combo->SelectByItemData(123), 0);
    EXPECT_EQ(m_combo->GetCurSel(), 0);

    EXPECT_EQ(m_combo->SelectByItemDataOr(9, 7), 1);
    EXPECT_EQ(m_combo->GetCurSel(), 1);
    // The second value is selected, yet the result is 0: it tells only whether the first value was
    // found.
    EXPECT_EQ(m_combo->SelectByItemDataOr(55, -4), 0);
    EXPECT_EQ(m_combo->GetCurSel(), 3);
    EXPECT_EQ(m_combo->SelectByItemDataOr(55, 56), 0);
    EXPECT_EQ(m_combo->GetCurSel(), 3) << "neither present: selection kept";
    EXPECT_EQ(changes, 0) << "helpers never notify";
}

// Counts pixels of one exact colour.
int CountColour(const QImage& image, COLORREF colour) {
    // Only exact matches count, so blended edge pixels would be missed; the drawing tests
    // therefore turn antialiasing off in the font.
    const QRgb wanted = ui::ToQColor(colour).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == wanted ? 1 : 0;
        }
    }
    return count;
}

TEST_F(CustomComboBoxTest, DrawItemColours) {
    const struct {
        bool selected;
        bool focus;
        bool disabled;
        bool comboEdit;
        COLORREF fill;
        COLORREF text;
    } cases[] = {
        {false, false, false, false, ui::kFieldColor, ui::kBlack},
        {true, false, false, false, ui::kSelectionColor, ui::kWhite},
        {false, false, true, false, ui::kFieldColor, ui::kDisabledTextColor},
        {true, false, false, true, ui::kFieldColor, ui::kBlack}, // closed list: plain
        {true, true, false, true, ui::kSelectionColor, ui::kWhite},
    };
    for (const auto& c : cases) {
        QImage image(80, 21, QImage::Format_RGB32);
        // No case uses magenta, so a pixel that DrawItem leaves unpainted fails the fill checks.
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QFont font = ui::StandardFont();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        ui::DrawItemInfo info;
        info.itemId = 0;
        info.width = 80;
        info.height = 21;
        info.selected = c.selected;
        info.focus = c.focus;
        info.disabled = c.disabled;
        info.comboEdit = c.comboEdit;
        info.text = "OC-48";
        CCustomComboBox::DrawItem(painter, info);
        painter.end();
        EXPECT_EQ(image.pixel(0, 0), ui::ToQColor(c.fill).rgb());
        EXPECT_EQ(image.pixel(79, 20), ui::ToQColor(c.fill).rgb());
        // A handful of pixels proves that text was drawn in this colour without tying the test to
        // the shapes of the glyphs.
        EXPECT_GT(CountColour(image, c.text), 5);
        // The text starts 3 pixels in: the first columns are fill only.
        for (int y = 0; y < 21; ++y) {
            EXPECT_EQ(image.pixel(1, y), ui::ToQColor(c.fill).rgb());
        }
    }
    // Item -1 (nothing selected) draws no text.
    QImage image(80, 21, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::DrawItemInfo none;
    none.itemId = -1;
    none.width = 80;
    none.height = 21;
    none.text = "OC-48";
    CCustomComboBox::DrawItem(painter, none);
    painter.end();
    // All 1680 pixels must have the field colour, so the fill is complete and the text given in
    // the item is left out.
    EXPECT_EQ(CountColour(image, ui::kFieldColor), 80 * 21);
}

// An item's "&&" is drawn as one "&" ("E && M Signaling" reads "E & M Signaling").
TEST_F(CustomComboBoxTest, ADoubledAmpersandIsDrawnOnce) {
    // Draws the text either through DrawItem or by a plain drawText as the reference. Both start
    // from the same font and image size, so equal images mean equal text and position.
    const auto draw = [](const std::string& text, bool asItem) {
        QImage image(160, 21, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = ui::StandardFont();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        if (asItem) {
            ui::DrawItemInfo info;
            info.itemId = 0;
            info.width = 160;
            info.height = 21;
            info.text = text;
            CCustomComboBox::DrawItem(painter, info);
        } else {
            painter.fillRect(QRect(0, 0, 160, 21), ui::ToQColor(ui::kFieldColor));
            painter.setPen(ui::ToQColor(ui::kBlack));
            // The offset of 3 and 1 has to agree with the one in DrawItem, or the two images would
            // differ even for the same text.
            painter.drawText(QRect(3, 1, 160, 21), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromUtf8(text.c_str()));
        }
        painter.end();
        return image;
    };
    EXPECT_EQ(draw("E && M Signaling", true), draw("E & M Signaling", false));
    // Shows that drawText alone keeps both ampersands, so the match above comes from DrawItem and
    // not from Qt.
    EXPECT_NE(draw("E && M Signaling", true), draw("E && M Signaling", false));
}

TEST_F(CustomComboBoxTest, ItemsAreTwentyOnePixelsHigh) {
    EXPECT_EQ(m_combo->GetItemHeight(0), 21);
}

} // namespace custom_combo_box_test
