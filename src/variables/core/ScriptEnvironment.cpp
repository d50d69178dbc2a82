#include "src/variables/core/ScriptEnvironment.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace script_environment {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<std::string> RealPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return std::nullopt;
    }
    return std::string(resolved);
}

bool Inside(const std::string& path, const std::string& root) {
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

} // namespace script_environment

std::optional<std::string> MapIntoDataRoot(const std::string& root, std::string_view name) {
    if (root.empty() || name.empty() || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path(name);
    std::replace(path.begin(), path.end(), '\\', '/');
    if (script_environment::StartsWithNoCase(path, "c:/rudivuv/data/")) {
        path.erase(0, 16);
    } else if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) &&
               path[1] == ':' && path[2] == '/') {
        path.erase(0, 3);
    } else if (path.front() == '/') {
        // A UNC name or a host absolute path.
        return std::nullopt;
    }
    // A drive-relative name, or a second drive inside the name.
    if (path.find(':') != std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t end = std::min(path.find('/', from), path.size());
        const std::string part = path.substr(from, end - from);
        from = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (parts.empty()) {
                return std::nullopt;
            }
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    const auto realRoot = script_environment::RealPath(root);
    if (!realRoot) {
        return std::nullopt;
    }
    std::string mapped = *realRoot;
    for (const auto& part : parts) {
        mapped += "/" + part;
        // Every part that exists must stay inside the root once links are followed.
        struct stat info {};
        if (::lstat(mapped.c_str(), &info) != 0) {
            continue;
        }
        const auto real = script_environment::RealPath(mapped);
        if (!real || !script_environment::Inside(*real, *realRoot)) {
            return std::nullopt;
        }
    }
    return mapped;
}

bool IsAllowedTask(const ScriptEnvironment& environment, const std::string& program) {
    return !program.empty() && program.front() == '/' &&
           std::find(environment.allowedTasks.begin(), environment.allowedTasks.end(), program) !=
               environment.allowedTasks.end();
}
