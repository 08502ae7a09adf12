/*
 * Copies and deletes files by pattern, packs a folder into a tar archive and tells folders from
 * files. A copy goes through a uniquely named draft beside its target, and drafts left behind are
 * cleared at the start of the next copy to that folder.
 */
#include "framework/util/FileUtils.h"

#include "engine/archive/TarWriter.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "engine/time/Clock.h"

namespace Vantreel {

namespace fs = std::filesystem;

void FileUtils::SafeCopy(const fs::path& sourcePath, std::string_view sourceName, const fs::path& destPath,
                         bool cleanDestPath) {
    // Listed before the destination is touched, so a failure here leaves that folder as it was.
    const std::vector<fs::path> sources = Directory::GetFiles(sourcePath, sourceName);
    Directory::Create(destPath);
    if (cleanDestPath) {
        Delete(destPath, sourceName);
    }
    Delete(destPath, Format("*{0}*", TempFileTag));

    for (const fs::path& source : sources) {
        const fs::path target = destPath / source.filename();
        // A file "a.txt" is drafted as "a.txt.temp_" plus a new GUID. Draft and target share a
        // folder, so the move is a plain rename.
        const fs::path draft = Format("{0}{1}{2}", target, TempFileTag, Guid::New());
        File::Copy(source, draft);
        File::Move(draft, target);
    }
}

void FileUtils::Delete(const fs::path& path, std::string_view searchPattern) {
    for (const fs::path& file : Directory::GetFiles(path, searchPattern)) {
        File::Delete(file);
    }
}

fs::path IOUtils::CreateTarFromDirectory(const fs::path& directoryPath, std::string_view searchPattern,
                                         ESearchOption searchOption) {
    const std::vector<fs::path> files = Directory::GetFiles(directoryPath, searchPattern, searchOption);
    fs::path archive = File::CreateTemporary();
    TarWriter writer(archive);
    for (const fs::path& file : files) {
        // The current time in whole Unix seconds, not the file's own time.
        const std::int64_t now = (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
        // Names are relative with forward slashes: "/data/x/b.txt" packed from "/data" becomes
        // "x/b.txt".
        writer.AddFile(file, file.lexically_relative(directoryPath).generic_string(), now);
    }
    writer.Close();
    return archive;
}

bool IOUtils::IsDirectory(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) {
        throw IoError(Format("Could not find '{0}': {1}", path, error.message()));
    }
    return fs::is_directory(status);
}

} // namespace Vantreel
