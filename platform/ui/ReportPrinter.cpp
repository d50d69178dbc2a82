/*
 * Records a report as pages of positioned strings and renders them in one go when the document
 * ends. The constructor settles target, paper, resolution and width, which the caller reads to lay
 * out its text. Between StartDocument and EndDocument, StartPage opens a page and TextOut adds to
 * the last one. EndDocument then replays the pages through DrawPages, either onto the default
 * printer or into a PDF held in memory and saved under a fresh name. The pages hold no font, so
 * the whole document is drawn in the one selected when it ends.
 */
#include "platform/ui/ReportPrinter.h"

#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/Font.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace report_printer {

constexpr int kPdfResolution = 300;
constexpr const char* kFontFamily = "Courier New";

// One recorded string. x and y are its top left corner in units of the device's m_resolution;
// DrawPages turns y into a baseline.
struct Text {
    int x = 0;
    int y = 0;
    QString text;
};
using Page = std::vector<Text>;

// "Courier New" through the window's substitution table (Liberation Mono on Linux), else the
// system's fixed font.
QFont ReportFont(int pixelHeight) {
    // The substitutes must be installed before QFont::substitutes reads them below.
    ui::InstallFontSubstitutes();
    const QStringList families = QFontDatabase::families();
    bool found = families.contains(kFontFamily, Qt::CaseInsensitive);
    // Qt keeps the substitutes' names in lower case.
    for (const QString& substitute : QFont::substitutes(kFontFamily)) {
        found = found || families.contains(substitute, Qt::CaseInsensitive);
    }
    // The font still asks for Courier New when just a substitute is present; Qt resolves the name
    // through the same table.
    QFont font = found ? QFont(kFontFamily) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(QFont::Normal);
    // Qt rejects a pixel size of zero or less, so such heights become 1. Sizing in pixels rather
    // than points keeps the metrics in device units, whatever the screen's own resolution.
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    return font;
}

// The paper of a PDF: the locale's, Letter where it measures in inches the US way, else A4 (the
// British measure in inches too, on A4).
QPageSize LocalePageSize() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

// The paper of the queue: the default printer's, else the locale's.
QPageSize QueuePageSize() {
    // Without a default printer the printer info is null and its page size invalid, which leads to
    // the locale's paper.
    const QPageSize size = QPrinterInfo::defaultPrinter().defaultPageSize();
    return size.isValid() ? size : LocalePageSize();
}

// Draws the pages scaled from `resolution` device units per inch to the painter's device.
void DrawPages(QPainter& painter, const std::vector<Page>& pages, const QFont& font, double scale,
               const std::function<bool()>& nextPage) {
    QFont drawn = font;
    // Font and positions take the same scale, so line breaks and columns worked out at the
    // recorded resolution still fit. With a scale of 2, a 45 pixel font is drawn at 90 and a
    // string at x 100 lands at 200.
    drawn.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
    painter.setFont(drawn);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(drawn, painter.device()).ascent();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The painter's begin has already opened the first page, so a new one is asked for from
        // the second page on; asking earlier would put a blank sheet in front.
        if (p > 0 && !nextPage()) {
            return;
        }
        for (const Text& text : pages[p]) {
            // drawText places the baseline at y, while the recorded y is the top of the text,
            // hence the added ascent.
            painter.drawText(QPointF(text.x * scale, text.y * scale + ascent), text.text);
        }
    }
}

// A new file "Report-<stamp>-<n>.pdf" in the folder, opened for writing; -1 when none could be
// made.
int CreatePdfFile(const std::string& folder, std::string& path) {
    // Taken once, so that the attempts below differ in their number alone.
    const std::string stamp =
        QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    for (int n = 1; n < 10000; ++n) {
        path = folder + "/Report-" + stamp + "-" + std::to_string(n) + ".pdf";
        // O_EXCL makes the open fail when the name exists. Two documents in the same second, or
        // two processes, therefore get different numbers instead of sharing a file.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            return fd;
        }
        // A taken name is worth another number; another error, such as a missing folder, would
        // come back for each number, so the search stops.
        if (errno != EEXIST) {
            break;
        }
    }
    path.clear();
    return -1;
}

// The device behind IReportPrintDevice. The choice between queue and PDF is made once, at
// construction, and m_toQueue steers the later calls.
class QtReportPrinter final : public IReportPrintDevice {
public:
    explicit QtReportPrinter(const ui::ReportPrinterSettings& settings) : m_settings(settings) {
        m_queue = ui::DefaultPrintQueue();
        m_toQueue = settings.target == ui::PrintTarget::Queue ||
                    (settings.target == ui::PrintTarget::Automatic && !m_queue.empty());
        m_resolution = kPdfResolution;
        m_pageSize = m_toQueue ? QueuePageSize() : LocalePageSize();
        // Paper width in device units: Letter is 8.5 inches wide, so 8.5 * 300 = 2550.
        m_width = m_pageSize.sizePixels(m_resolution).width();
        // This printer object exists just to be asked for its resolution and width. PrintToQueue
        // sets the same full page mode and paper size, which must stay in step with these lines or
        // the measured layout would not match the printed one.
        if (m_toQueue && !m_queue.empty()) {
            QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
            printer.setFullPage(true);
            printer.setPageSize(m_pageSize);
            m_resolution = printer.resolution();
            m_width = printer.pageLayout().fullRectPixels(m_resolution).width();
        }
        // A starting font for callers that measure before SelectFont: at 300 units per inch, 300 *
        // 11 / 73 gives 45 pixels.
        m_font = ReportFont(m_resolution * 11 / 73);
    }

    bool IsFound() const override {
        return m_toQueue ? !m_queue.empty() : !m_settings.pdfFolder.empty();
    }
    bool IsOnline() const override {
        if (!IsFound()) {
            return false;
        }
        // A queue counts as online unless its printer reports an error, so an idle or busy one
        // passes.
        if (m_toQueue) {
            return QPrinterInfo::defaultPrinter().state() != QPrinter::Error;
        }
        return platform::EnsureFolder(m_settings.pdfFolder) == 0 &&
               ::access(m_settings.pdfFolder.c_str(), W_OK) == 0;
    }
    int LogPixelsY() const override { return m_resolution; }
    int HorzRes() const override { return m_width; }
    void SelectFont(int pixelHeight, int& height, int& leading) override {
        // The height asked is the character cell's (ascent and descent), as a printer font's
        // height is given; Qt sizes the em square, so the font is scaled down to fit the cell.
        m_font = ReportFont(pixelHeight);
        // Shrinks the font until its cell fits. Asked for 45 with a cell of 51, the size becomes
        // 45 * 45 / 51 = 39, rounded down. Cell heights are whole pixels and do not follow the
        // size exactly, so the new cell is measured again, for at most three rounds.
        for (int round = 0; round < 3; ++round) {
            const int cell = QFontMetrics(m_font).height();
            if (cell <= pixelHeight || m_font.pixelSize() <= 1) {
                break;
            }
            m_font.setPixelSize(std::max(1, m_font.pixelSize() * pixelHeight / cell));
        }
        const QFontMetrics metrics(m_font);
        // The caller gets the measured cell height, which can be smaller than the one it asked
        // for, and should space its lines by it.
        height = metrics.height();
        leading = std::max(0, metrics.leading());
    }
    int TextWidth(const std::string& text) override {
        return QFontMetrics(m_font).horizontalAdvance(QString::fromStdString(text));
    }
    void StartDocument(const std::string& title) override {
        m_title = QString::fromStdString(title);
        m_pages.clear();
    }
    void StartPage() override { m_pages.emplace_back(); }
    void TextOut(int x, int y, const std::string& text) override {
        // Text sent before the first StartPage has no page to go on and is dropped.
        if (!m_pages.empty()) {
            m_pages.back().push_back({x, y, QString::fromStdString(text)});
        }
    }
    void EndPage() override {}
    PrintStatus EndDocument() override {
        // Cleared first, so OutputPath stays empty after a failure or a queue print and names a
        // file just after a successful PDF.
        m_path.clear();
        if (m_pages.empty()) {
            return PrintStatus::Failed;
        }
        return m_toQueue ? PrintToQueue() : PrintToPdf();
    }
    std::string OutputPath() const override { return m_path; }

private:
    PrintStatus PrintToPdf() {
        // Also refuses an empty folder setting, through IsFound.
        if (!IsOnline()) {
            return PrintStatus::Failed;
        }
        // The document is drawn in memory, then written with the careful writer under a name
        // reserved for it: a failed write leaves no partial PDF.
        QByteArray bytes;
        bool drawn = false;
        {
            // The block ends before the bytes are used, so painter, writer and buffer are gone by
            // then. They are destroyed in reverse order, each before the one it writes to.
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setTitle(m_title);
            writer.setCreator("SUI");
            writer.setResolution(kPdfResolution);
            writer.setPageLayout(
                QPageLayout(m_pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter painter;
            if (painter.begin(&writer)) {
                DrawPages(painter, m_pages, m_font,
                          static_cast<double>(kPdfResolution) / m_resolution,
                          [&writer] { return writer.newPage(); });
                drawn = painter.end();
            }
        }
        if (!drawn) {
            return PrintStatus::Failed;
        }
        std::string path;
        // The empty file reserves the name; its descriptor is not used for writing, since
        // WriteFileSafely works by path.
        const int fd = CreatePdfFile(m_settings.pdfFolder, path);
        if (fd < 0) {
            return PrintStatus::Failed;
        }
        ::close(fd);
        const platform::FileWriteResult written = platform::WriteFileSafely(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // Removes the reserved name, which would otherwise stay behind as an empty PDF.
        if (!written) {
            ::unlink(path.c_str());
            return PrintStatus::Failed;
        }
        m_path = path;
        return PrintStatus::Printed;
    }
    PrintStatus PrintToQueue() {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageSize(m_pageSize);
        printer.setDocName(m_title);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return PrintStatus::Failed;
        }
        // The default printer is looked up afresh here, and the scale absorbs a resolution that
        // differs from the one measured at construction. Recorded at 300 and printed at 600,
        // everything is drawn at a scale of 2.
        DrawPages(painter, m_pages, m_font,
                  static_cast<double>(printer.resolution()) / m_resolution,
                  [&printer] { return printer.newPage(); });
        return painter.end() ? PrintStatus::Printed : PrintStatus::Failed;
    }

    ui::ReportPrinterSettings m_settings;
    std::string m_queue;
    bool m_toQueue = false;
    int m_resolution = kPdfResolution;
    int m_width = 0;
    QPageSize m_pageSize;
    QFont m_font;
    QString m_title;
    std::vector<Page> m_pages;
    std::string m_path;
};

} // namespace report_printer

namespace ui {

std::string DefaultPrintQueue() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

std::unique_ptr<IReportPrintDevice> MakeReportPrinter(const ReportPrinterSettings& settings) {
    return std::make_unique<report_printer::QtReportPrinter>(settings);
}

} // namespace ui
