#include "src/controls/TimeTextFit.h"

#include "platform/ui/Wnd.h"
#include "src/core/TimeStampValue.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>

namespace time_text_fit {

namespace detail {

// The forms of the Time Format list: ISO and USA.
constexpr int kChosenForms[] = {1, 2};
// 2028-12-28 08:58:58 and 20:58:58 UTC: two-digit fields at their widest digits in a
// proportional font, morning and afternoon.
constexpr std::int64_t kMoments[] = {1861606738, 1861649938, 946684800, 2145916799};
constexpr int kSmallestPixels = 6;

} // namespace detail

std::vector<std::string> ClockTexts() {
    std::vector<std::string> texts;
    TimeStampValue clock(nullptr);
    char text[TimeStampValue::kTextSize] = {};
    for (int form : detail::kChosenForms) {
        texts.emplace_back(clock.FormatSeconds(form, 0, 0, 0, text));
        for (std::int64_t moment : detail::kMoments) {
            texts.emplace_back(clock.FormatSeconds(form, 0, 0, moment, text));
        }
    }
    return texts;
}

std::vector<std::string> DurationTexts() {
    std::vector<std::string> texts;
    TimeStampValue clock(nullptr);
    char text[TimeStampValue::kTextSize] = {};
    for (std::int64_t seconds : {0LL, 86399LL, 999LL * 86400 + 86399}) {
        texts.emplace_back(clock.GetText(seconds, text));
    }
    return texts;
}

int WidestAdvance(const QFont& font, const std::vector<std::string>& texts) {
    const QFontMetrics metrics(font);
    QChar widestDigit = u'0';
    int digitWidth = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > digitWidth) {
            digitWidth = metrics.horizontalAdvance(QChar(digit));
            widestDigit = QChar(digit);
        }
    }
    int widest = 0;
    for (const std::string& text : texts) {
        QString shown = QString::fromStdString(text);
        widest = std::max(widest, metrics.horizontalAdvance(shown));
        for (QChar& c : shown) {
            if (c.isDigit()) {
                c = widestDigit;
            }
        }
        widest = std::max(widest, metrics.horizontalAdvance(shown));
    }
    return widest;
}

int TextRoom(const CWnd& field) {
    const QWidget* widget = field.Widget();
    if (widget == nullptr) {
        return 0;
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // A line edit keeps a frame and a text margin on each side.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame()
                ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                : 0;
        const QRect text =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return text.width() - margins.left() - margins.right() - 4;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->contentsRect().width() - 2 * label->margin();
    }
    return widget->contentsRect().width();
}

void FitField(CWnd& field, const std::vector<std::string>& texts) {
    QWidget* widget = field.Widget();
    if (widget == nullptr) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setWordWrap(false);
    }
    const int room = TextRoom(field);
    QFont font = widget->font();
    while (WidestAdvance(font, texts) > room) {
        const int pixels =
            font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height() * 3 / 4;
        if (pixels <= detail::kSmallestPixels) {
            break;
        }
        font.setPixelSize(pixels - 1);
    }
    if (font != widget->font()) {
        widget->setFont(font);
    }
}

} // namespace time_text_fit
