#include "src/variables/core/ScriptPath.h"

std::string ScriptParentFolder(const std::string& path) {
    std::size_t k = path.rfind('\\');
    if (k == std::string::npos || k == 0) {
        return {};
    }
    if (k == path.size() - 1) {
        k = path.substr(0, path.size() - 1).rfind('\\');
        if (k == std::string::npos || k == 0) {
            return {};
        }
    }
    return path.substr(0, k + 1);
}

std::string ResolveScriptPath(const std::string& folder, const std::string& name) {
    // A drive, a UNC name or a host absolute path names the file whole. A host path is never
    // glued under the folder either: kept whole it reaches the data folder's check, which refuses
    // every host absolute path, so a script cannot open a file of the host outside that folder.
    if (name.empty() || name.find(':') != std::string::npos || name.rfind("\\\\", 0) == 0 ||
        name.front() == '/') {
        return name;
    }
    if (name.find("\\\\") != std::string::npos) {
        return folder + name;
    }
    if (name[0] == '\\' && name.find(".\\") == std::string::npos) {
        const std::size_t cut =
            folder.rfind("\\\\", 0) == 0 ? folder.find('\\', 2) : folder.find('\\');
        return cut == std::string::npos ? name : folder.substr(0, cut) + name;
    }
    const std::size_t lastSlash = name.rfind('\\');
    const std::string dirs = lastSlash == std::string::npos ? "" : name.substr(0, lastSlash + 1);
    const std::string base = lastSlash == std::string::npos ? name : name.substr(lastSlash + 1);
    std::string root = folder;
    if (!dirs.empty() && dirs[0] == '\\') {
        const std::size_t first = root.find('\\');
        if (first != std::string::npos) {
            root.erase(first + 1);
        }
    }
    std::size_t from = 0;
    while (from < dirs.size() && !root.empty()) {
        const std::size_t end = dirs.find('\\', from);
        const std::string part = dirs.substr(from, end - from);
        from = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part.size() >= 2 && part.compare(part.size() - 2, 2, "..") == 0) {
            const std::string parent = ScriptParentFolder(root);
            if (!parent.empty()) {
                root = parent;
            }
            continue;
        }
        if (part.back() == '.') {
            continue;
        }
        if (root.back() != '\\') {
            root += '\\';
        }
        root += part;
    }
    if (!root.empty() && root.back() != '\\') {
        root += '\\';
    }
    return root + base;
}
