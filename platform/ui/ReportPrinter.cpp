#include "platform/ui/ReportPrinter.h"

#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "platform/ui/TestSeam.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace report_printer {

constexpr int kPdfResolution = 300;
constexpr int kPreviewResolution = 60;
constexpr const char* kFontFamily = "Courier New";

struct Text {
    int x = 0;
    int y = 0;
    QString text;
};
using Page = std::vector<Text>;

std::mutex& PreviewLock() {
    static std::mutex lock;
    return lock;
}
std::deque<bool>& PreviewAnswers() {
    static std::deque<bool> answers;
    return answers;
}

QFont ReportFont(int pixelHeight) {
    QFont font = QFontDatabase::families().contains(kFontFamily)
                     ? QFont(kFontFamily)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelHeight > 0 ? pixelHeight : 1);
    return font;
}

// Draws the pages scaled from `resolution` device units per inch to the painter's device.
void DrawPages(QPainter& painter, const std::vector<Page>& pages, const QFont& font, double scale,
               const std::function<bool()>& nextPage) {
    QFont drawn = font;
    drawn.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * scale)));
    painter.setFont(drawn);
    painter.setPen(Qt::black);
    const int ascent = QFontMetrics(drawn, painter.device()).ascent();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !nextPage()) {
            return;
        }
        for (const Text& text : pages[p]) {
            painter.drawText(QPointF(text.x * scale, text.y * scale + ascent), text.text);
        }
    }
}

// A new file "Report-<stamp>-<n>.pdf" in the folder, opened for writing; -1 when none could be
// made.
int CreatePdfFile(const std::string& folder, std::string& path) {
    const std::string stamp =
        QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    for (int n = 1; n < 10000; ++n) {
        path = folder + "/Report-" + stamp + "-" + std::to_string(n) + ".pdf";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            return fd;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    path.clear();
    return -1;
}

// The preview: the pages one under the other, Print and Close.
bool RunPreview(const std::vector<Page>& pages, const QFont& font, int resolution) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle("Print Preview");
    auto* layout = new QVBoxLayout(&dialog);
    auto* scroll = new QScrollArea(&dialog);
    auto* sheet = new QWidget;
    auto* sheets = new QVBoxLayout(sheet);
    const QSizeF inches = QPageSize(QPageSize::Letter).size(QPageSize::Inch);
    const QSize size(static_cast<int>(inches.width() * kPreviewResolution),
                     static_cast<int>(inches.height() * kPreviewResolution));
    const double scale = static_cast<double>(kPreviewResolution) / resolution;
    for (const Page& page : pages) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawPages(painter, {page}, font, scale, [] { return true; });
        painter.end();
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(image));
        sheets->addWidget(label);
    }
    scroll->setWidget(sheet);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* print = buttons->addButton("Print", QDialogButtonBox::AcceptRole);
    buttons->addButton("Close", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    print->setDefault(true);
    dialog.resize(size.width() + 60, std::min(size.height() + 80, 700));

    std::optional<bool> answer;
    {
        const std::lock_guard<std::mutex> guard(PreviewLock());
        if (!PreviewAnswers().empty()) {
            answer = PreviewAnswers().front();
            PreviewAnswers().pop_front();
        }
    }
    if (answer) {
        dialog.show();
        ui::test::SaveShot(&dialog, "print-preview");
        dialog.hide();
        return *answer;
    }
    return dialog.exec() == QDialog::Accepted;
}

class QtReportPrinter final : public IReportPrintDevice {
public:
    QtReportPrinter(const ui::ReportPrinterSettings& settings, PrintPurpose purpose)
        : m_settings(settings), m_purpose(purpose) {
        m_queue = ui::DefaultPrintQueue();
        m_toQueue = settings.target == ui::PrintTarget::Queue ||
                    (settings.target == ui::PrintTarget::Automatic && !m_queue.empty());
        m_resolution = kPdfResolution;
        m_width = static_cast<int>(QPageSize(QPageSize::Letter).size(QPageSize::Inch).width() *
                                   m_resolution);
        if (m_toQueue && !m_queue.empty()) {
            QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
            printer.setFullPage(true);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            m_resolution = printer.resolution();
            m_width = printer.pageLayout().fullRectPixels(m_resolution).width();
        }
        m_font = ReportFont(m_resolution * 11 / 73);
    }

    bool IsFound() const override {
        return m_toQueue ? !m_queue.empty() : !m_settings.pdfFolder.empty();
    }
    bool IsOnline() const override {
        if (!IsFound()) {
            return false;
        }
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
        for (int round = 0; round < 3; ++round) {
            const int cell = QFontMetrics(m_font).height();
            if (cell <= pixelHeight || m_font.pixelSize() <= 1) {
                break;
            }
            m_font.setPixelSize(std::max(1, m_font.pixelSize() * pixelHeight / cell));
        }
        const QFontMetrics metrics(m_font);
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
        if (!m_pages.empty()) {
            m_pages.back().push_back({x, y, QString::fromStdString(text)});
        }
    }
    void EndPage() override {}
    PrintStatus EndDocument() override {
        m_path.clear();
        if (m_pages.empty()) {
            return PrintStatus::Failed;
        }
        const bool guiThread = QThread::currentThread() == qApp->thread();
        if (m_purpose == PrintPurpose::Interactive && guiThread &&
            !RunPreview(m_pages, m_font, m_resolution)) {
            return PrintStatus::Cancelled;
        }
        return m_toQueue ? PrintToQueue() : PrintToPdf();
    }
    std::string OutputPath() const override { return m_path; }

private:
    PrintStatus PrintToPdf() {
        if (!IsOnline()) {
            return PrintStatus::Failed;
        }
        // The document is drawn in memory, then written with the careful writer under a name
        // reserved for it: a failed write leaves no partial PDF.
        QByteArray bytes;
        bool drawn = false;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setTitle(m_title);
            writer.setCreator("SUI");
            writer.setResolution(kPdfResolution);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(0, 0, 0, 0)));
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
        const int fd = CreatePdfFile(m_settings.pdfFolder, path);
        if (fd < 0) {
            return PrintStatus::Failed;
        }
        ::close(fd);
        const platform::FileWriteResult written = platform::WriteFileSafely(
            path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setDocName(m_title);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return PrintStatus::Failed;
        }
        DrawPages(painter, m_pages, m_font,
                  static_cast<double>(printer.resolution()) / m_resolution,
                  [&printer] { return printer.newPage(); });
        return painter.end() ? PrintStatus::Printed : PrintStatus::Failed;
    }

    ui::ReportPrinterSettings m_settings;
    PrintPurpose m_purpose;
    std::string m_queue;
    bool m_toQueue = false;
    int m_resolution = kPdfResolution;
    int m_width = 0;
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

std::unique_ptr<IReportPrintDevice> MakeReportPrinter(const ReportPrinterSettings& settings,
                                                      PrintPurpose purpose) {
    return std::make_unique<report_printer::QtReportPrinter>(settings, purpose);
}

namespace test {

void AnswerNextPreview(bool print) {
    const std::lock_guard<std::mutex> guard(report_printer::PreviewLock());
    report_printer::PreviewAnswers().push_back(print);
}

int PendingPreviewAnswers() {
    const std::lock_guard<std::mutex> guard(report_printer::PreviewLock());
    return static_cast<int>(report_printer::PreviewAnswers().size());
}

void ClearPreviewAnswers() {
    const std::lock_guard<std::mutex> guard(report_printer::PreviewLock());
    report_printer::PreviewAnswers().clear();
}

} // namespace test

} // namespace ui
