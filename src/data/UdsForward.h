#pragma once
// The names the data layer facade's header uses without their definitions: the services it holds
// and the types its members pass by pointer or reference. Names only, so a page that includes the
// facade does not pull in the services' headers.

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

class IReportWriter;
class Inventory;
class Logger;
class ObjectManagerH;
struct ReportRequest;
class TimeStampValue;

namespace uds {
enum class Place : BYTE;
class AtmService;
class CommandService;
class ConnectionService;
class FacadeRules;
class FirmwareService;
class InventoryService;
class InventorySource;
class LoggerService;
class PmRequests;
class RecordCache;
class ReportService;
class SmartModeResultQueue;
class SmartModeService;
class Subscriptions;
class TestCaseService;
class WriteJournal;
struct BoardEntry;
struct CacheTarget;
struct FacadeState;
struct FirmwareFiles;
struct FpgaEntry;
struct InstalledVersion;
struct PackageEntry;
using VersionReader =
    std::function<bool(std::string& identity, std::vector<InstalledVersion>& versions)>;
} // namespace uds
