#pragma once
// Where the program keeps its files. The original system had fixed folders (data, help, temp,
// logs, configuration); here they map to the user's XDG folders, or all sit under $SUI_HOME
// when that is set (tests point it at a fresh temporary folder):
//
//   folder   with $SUI_HOME        otherwise
//   Data     $SUI_HOME/data        $XDG_DATA_HOME/sui        (~/.local/share/sui)
//   Help     $SUI_HOME/help        $XDG_DATA_HOME/sui/help
//   Temp     $SUI_HOME/temp        $XDG_CACHE_HOME/sui/temp  (~/.cache/sui/temp)
//   Log      $SUI_HOME/log         $XDG_STATE_HOME/sui/log   (~/.local/state/sui/log)
//   Config   $SUI_HOME/config      $XDG_CONFIG_HOME/sui      (~/.config/sui)
//
// $SUI_HOME must be an absolute path. An XDG variable that is unset, empty or not an absolute path
// is ignored, as the XDG rules say. A folder is created (mode 0700, with missing parents) when it
// is first asked for.

#include "platform/base/Types.h"

#include <string>

namespace platform {

enum class Folder { Data, Help, Temp, Log, Config };

// The folder's absolute path, created when missing. Fails with kErrorPathNotFound when no home
// folder can be found, kErrorAccessDenied when it cannot be created, kErrorAlreadyExists when a
// file is in its place.
DWORD GetFolder(Folder folder, std::string& path);

// The folder's path, or an empty text when GetFolder fails.
std::string FolderPath(Folder folder);

// The folder's path without creating it (empty when no home folder can be found).
std::string FolderPathNoCreate(Folder folder);

// Creates `path` and its missing parents with mode 0700; an existing folder is left as it is.
// A relative path is refused (kErrorInvalidParameter), never taken from the current folder or the
// root. `cause`, when given, takes what went wrong in words ("/a/b is a file, not a folder",
// "Permission denied").
DWORD EnsureFolder(const std::string& path, std::string* cause = nullptr);

// Checks that every folder of the program (configuration, data, log, temp) can be used, creating
// them. False, with the folder to name ($SUI_HOME itself when it is set and cannot be used) and
// the cause in words, for the first that cannot.
bool CheckFolders(std::string& folder, std::string& cause);

// Checks, creating and changing nothing, that $SUI_HOME (when set), the configuration and data
// folders and the registry file, where they exist, belong to the user the process runs as and
// that no other user can write in them (a group write counts only for a group of others: the
// user's own private group, as umask 002 gives, is the user): whoever made them first could
// otherwise plant settings (an installer program to run) or scripts. Every folder above them
// belongs to the user or to root and is writable by others only when sticky, so nobody else can
// swap one of them; a symbolic link is checked where it leads. A path not there yet passes: the
// program makes it for itself, mode 0700; one that cannot be looked at fails. False, with the
// path to name and the cause in words, for the first that fails.
bool CheckFolderOwners(std::string& path, std::string& cause);

} // namespace platform
