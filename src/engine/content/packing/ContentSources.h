#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace Engine {

/// The text of every file of a content folder, by its path in that folder.
using ContentFiles = std::map<std::string, std::string>;

ContentFiles ReadContentFiles(const std::filesystem::path& folder);

/// One asset as its author wrote it, except that its relative asset paths have been made whole.
struct SourceAsset {
    std::string Path;
    std::string Guid;
    /// Where an author finds it: the file and, in a file of several assets, its key.
    std::string Origin;
    Json Description;
};

/// The assets that a set of content files describe.
class ContentSources {
public:
    /// Appends a line to `errors` for each file that cannot be understood, and leaves that file out.
    ContentSources(const ContentFiles& files, std::vector<std::string>& errors);

    const std::map<std::string, SourceAsset, std::less<>>& Assets() const { return _Assets; }
    /// Throws `FormatError` when there is no such asset.
    const SourceAsset& At(std::string_view path) const;

private:
    void AddFile(const std::string& file, const std::string& text);
    void AddCollection(const std::string& file, Json collection);
    void AddAsset(const std::string& path, const std::string& origin, Json description);

    std::map<std::string, SourceAsset, std::less<>> _Assets;
    std::map<std::string, std::string> _PathsByGuid;
};

} // namespace Engine
