/*
 * Answers where the application reads and writes. A chosen folder wins; without one, the root is a
 * scratch folder and the application and its content are found from the running program. The
 * writable folders are built from Root() at each call, so a later SetRoot moves them all.
 */
#include "engine/storage/DataFolders.h"

#include <mutex>

#include "engine/device/Device.h"
#include "engine/storage/File.h"

namespace Engine::DataFolders {
namespace {

namespace fs = std::filesystem;

/// A folder that someone may have chosen.
class Choice {
public:
    void Set(const fs::path& folder) {
        const std::scoped_lock lock(_Mutex);
        // Made absolute now, so that a later change of the working directory does not move it.
        _Folder = fs::absolute(folder);
    }

    std::optional<fs::path> Get() const {
        const std::scoped_lock lock(_Mutex);
        return _Folder;
    }

private:
    mutable std::mutex _Mutex;
    std::optional<fs::path> _Folder;
};

constinit Choice ChosenRoot;
constinit Choice ChosenApplication;
constinit Choice ChosenStreamingAssets;

fs::path WritableFolder(std::string_view name) {
    fs::path folder = Root() / name;
    Directory::Create(folder);
    return folder;
}

} // namespace

void SetRoot(const fs::path& root) {
    ChosenRoot.Set(root);
}

fs::path Root() {
    if (const auto chosen = ChosenRoot.Get()) {
        return *chosen;
    }
    // Created only by the first call that finds no choice, and deleted with its contents at normal
    // exit.
    static const ScratchFolder scratch;
    return scratch.Path();
}

fs::path Persistent() {
    return WritableFolder("files");
}

fs::path Temporary() {
    return WritableFolder("cache");
}

std::optional<fs::path> ExternalStorage() {
    return Device::Facts().IsExternalStorageMounted ? std::optional(WritableFolder("external")) : std::nullopt;
}

fs::path Application() {
    const auto chosen = ChosenApplication.Get();
    // A program at /opt/game/bin/game gives /opt/game/bin, and StreamingAssets() then gives
    // /opt/game/content.
    return chosen ? *chosen : fs::read_symlink("/proc/self/exe").parent_path();
}

void SetApplication(const fs::path& folder) {
    ChosenApplication.Set(folder);
}

fs::path StreamingAssets() {
    const auto chosen = ChosenStreamingAssets.Get();
    return chosen ? *chosen : Application().parent_path() / "content";
}

void SetStreamingAssets(const fs::path& folder) {
    ChosenStreamingAssets.Set(folder);
}

} // namespace Engine::DataFolders
