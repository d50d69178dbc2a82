/*
 * Each device copies the recorder's settings and takes a print number when it is made, gathers one
 * document from the drawing calls, and hands it to the recorder when the document ends. A test
 * therefore changes the settings before a print and reads the documents after it; a document that
 * is never ended does not show up. The recorder is shared by the devices, which hold a reference
 * to it, so it must outlive them. Its mutex covers the documents, the font height and the print
 * counter, but not the settings.
 */
#pragma once
// A print device for the tests: fixed metrics, and every document it is given kept as pages of
// drawn texts. Installed as the process's print device factory for the lifetime of the object.

#include "platform/base/ReportPrintDevice.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace test_support {

struct DrawnText {
    int x = 0;
    int y = 0;
    std::string text;
};

struct PrintedDocument {
    // The device it was printed on: one device serves one print, numbered from 1.
    int print = 0;
    std::string title;
    std::vector<std::vector<DrawnText>> pages;
    bool ended = false;
};

struct PrintDeviceSettings {
    bool found = true;
    bool online = true;
    int logPixelsY = 300;
    int horzRes = 2550;
    int fontHeight = 45;
    int leading = 0;
    // Width of one character: 27 gives the 84-character ruler 2268.
    int charWidth = 27;
    PrintStatus endStatus = PrintStatus::Printed;
};

class PrintRecorder {
public:
    // Read without the lock when a device is made: change it only while no print is starting. A
    // later change reaches only devices made after it.
    PrintDeviceSettings settings;

    std::vector<PrintedDocument> Documents() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_documents;
    }
    int FontHeightAsked() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        return m_fontHeight;
    }
    // Empties the documents only. The counter runs on, so after two prints and a Clear the next
    // print is number 3.
    void Clear() {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_documents.clear();
    }
    void Keep(PrintedDocument document) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_documents.push_back(std::move(document));
    }
    void AskedFont(int height) {
        const std::lock_guard<std::mutex> guard(m_lock);
        m_fontHeight = height;
    }
    // A device takes its number even if it never ends a document, so the numbers of the kept
    // documents can have gaps.
    int NextPrint() {
        const std::lock_guard<std::mutex> guard(m_lock);
        return ++m_prints;
    }
    // The documents grouped by the print they belong to, in print order.
    std::vector<std::vector<PrintedDocument>> Prints() const {
        const std::lock_guard<std::mutex> guard(m_lock);
        std::vector<std::vector<PrintedDocument>> prints;
        int last = -1;
        for (const PrintedDocument& document : m_documents) {
            // Only neighbours with the same number are joined: documents of prints 1, 1, 2 give a
            // group of two and a group of one, but 1, 2, 1 would give three groups.
            if (prints.empty() || document.print != last) {
                prints.emplace_back();
                last = document.print;
            }
            prints.back().push_back(document);
        }
        return prints;
    }

private:
    mutable std::mutex m_lock;
    std::vector<PrintedDocument> m_documents;
    int m_fontHeight = 0;
    int m_prints = 0;
};

class RecordingPrintDevice : public IReportPrintDevice {
public:
    explicit RecordingPrintDevice(PrintRecorder& recorder)
        : m_recorder(recorder), m_settings(recorder.settings) {
        m_document.print = recorder.NextPrint();
    }
    bool IsFound() const override { return m_settings.found; }
    bool IsOnline() const override { return m_settings.online; }
    int LogPixelsY() const override { return m_settings.logPixelsY; }
    int HorzRes() const override { return m_settings.horzRes; }
    // The height asked for is only noted for the test; the metrics answered come from the
    // settings, so by default 45 whatever was asked.
    void SelectFont(int pixelHeight, int& height, int& leading) override {
        m_recorder.AskedFont(pixelHeight);
        height = m_settings.fontHeight;
        leading = m_settings.leading;
    }
    int TextWidth(const std::string& text) override {
        // Counts bytes, not characters: 10 bytes at 27 give 270, and a UTF-8 letter of two bytes
        // counts twice.
        return static_cast<int>(text.size()) * m_settings.charWidth;
    }
    void StartDocument(const std::string& title) override { m_document.title = title; }
    void StartPage() override { m_document.pages.emplace_back(); }
    void TextOut(int x, int y, const std::string& text) override {
        // Text drawn before the first StartPage is dropped, as there is no page to hold it.
        if (!m_document.pages.empty()) {
            m_document.pages.back().push_back({x, y, text});
        }
    }
    void EndPage() override {}
    PrintStatus EndDocument() override {
        m_document.ended = true;
        // Kept whatever endStatus says, so a test of a failed print can still see its pages. The
        // recorder gets a copy; clearing the pages then lets a further document on this device
        // start empty under the same print number.
        m_recorder.Keep(m_document);
        m_document.pages.clear();
        return m_settings.endStatus;
    }
    std::string OutputPath() const override { return {}; }

private:
    PrintRecorder& m_recorder;
    PrintDeviceSettings m_settings;
    PrintedDocument m_document;
};

// Installs the recording factory; puts "no printer" back when it goes.
class ScopedRecordingPrinter {
public:
    ScopedRecordingPrinter() {
        // The factory captures this object, so it must be taken out before the recorder dies, and
        // the object cannot be copied.
        SetReportPrintDeviceFactory(
            [this] { return std::make_unique<RecordingPrintDevice>(recorder); });
    }
    ~ScopedRecordingPrinter() { SetReportPrintDeviceFactory({}); }
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;

    PrintRecorder recorder;
};

} // namespace test_support
