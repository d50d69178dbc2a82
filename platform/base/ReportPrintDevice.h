#pragma once
// The page printer the text reports are printed on: a printer that draws lines of text at device
// positions, page by page, in one document. The program installs the factory at start-up (the
// GUI's print support); without one the host has no printer. Tests install a recording device.

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <string>

// What ending a document did.
enum class PrintStatus : BYTE {
    Printed = 0,
    // The printer or the PDF file refused the document.
    Failed = 2,
};

class IReportPrintDevice {
public:
    virtual ~IReportPrintDevice() = default;

    // A default printer exists, and it takes documents now.
    virtual bool IsFound() const = 0;
    virtual bool IsOnline() const = 0;
    // Device units per inch down the page, and the printable width in device units.
    virtual int LogPixelsY() const = 0;
    virtual int HorzRes() const = 0;
    // Selects the fixed-pitch report font of `pixelHeight` device units; answers the font's
    // height and external leading in device units.
    virtual void SelectFont(int pixelHeight, int& height, int& externalLeading) = 0;
    // The width of a text in the selected font, in device units.
    virtual int TextWidth(const std::string& text) = 0;

    virtual void StartDocument(const std::string& title) = 0;
    virtual void StartPage() = 0;
    // Draws a text whose top left corner is at (x, y) device units from the page's corner.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void EndPage() = 0;
    virtual PrintStatus EndDocument() = 0;
    // Where the last document went: the PDF file's path, or empty for a print queue.
    virtual std::string OutputPath() const = 0;
};

using ReportPrintDeviceFactory = std::function<std::unique_ptr<IReportPrintDevice>()>;

// One factory for the process (empty: no printer); safe to call from any thread.
void SetReportPrintDeviceFactory(ReportPrintDeviceFactory factory);
// A new device from the installed factory, or null when none is installed.
std::unique_ptr<IReportPrintDevice> MakeReportPrintDevice();
