/*
 * Does file and folder work through POSIX calls and the standard file system library, and turns
 * their error codes into exceptions in one place, Check. Whole-file writes go to a draft that is
 * flushed and then renamed over the target, after which drafts left by ended processes are cleared
 * away. The draft's name carries the process number that this clearing relies on, so DraftPath and
 * DraftOwner have to agree on its form.
 */
#include "engine/storage/File.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <unistd.h>

#include "engine/archive/Crypto.h"
#include "engine/core/Errors.h"
#include "engine/storage/DataFolders.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t OwnerOnlyMode = 0600;
constexpr mode_t DefaultMode = 0666;
constexpr std::size_t RandomNameBytes = 8;
constexpr std::string_view DraftTag = ".draft-";
/// Longest file name the file systems we write to take.
constexpr std::size_t LongestName = 255;

// Call this right after the failed call, before anything else can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// These are shortages of descriptors, in the process or the whole system, and of kernel memory. A
// full disk is not among them and gives a plain IoError.
bool IsShortage(const std::error_code& error) {
    // Every error here holds an errno, in the generic category or, from the file system library, the system's.
    const int code = error.value();
    return code == EMFILE || code == ENFILE || code == ENOMEM || code == ENOBUFS;
}

// The action may carry a path of its own: "move 'a' to" with target b reads "Could not move 'a' to
// 'b': ..." in the message.
void Check(const std::error_code& error, std::string_view action, const fs::path& path) {
    if (!error) {
        return;
    }
    std::string message = "Could not " + std::string(action) + " '" + path.string() + "': " + error.message();
    if (IsShortage(error)) {
        throw ResourceShortageError(message);
    }
    throw IoError(message);
}

/// An open file descriptor.
class OpenFile {
public:
    OpenFile(fs::path path, int flags, mode_t mode = DefaultMode)
        : _Path(std::move(path)), _Descriptor(::open(_Path.c_str(), flags | O_CLOEXEC, mode)) {
        // Throwing here means the destructor does not run, so it only ever closes a descriptor
        // that was opened.
        if (_Descriptor < 0) {
            Check(LastError(), "open", _Path);
        }
    }
    ~OpenFile() { ::close(_Descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadToEnd() const {
        std::string bytes;
        std::array<char, 65536> buffer;
        // Only 0, the end of the file, stops the loop. An interrupted read gives -1, which
        // Transferred turns into 0 bytes, and the loop reads again.
        while (const ssize_t count = ::read(_Descriptor, buffer.data(), buffer.size())) {
            bytes.append(buffer.data(), Transferred(count, "read"));
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        // A write may take only part of the bytes: if 4 of 10 went out, the next round offers the
        // other 6. An interrupted one took none and is repeated whole.
        while (!bytes.empty()) {
            bytes.remove_prefix(Transferred(::write(_Descriptor, bytes.data(), bytes.size()), "write"));
        }
    }

    void Flush() const {
        if (::fdatasync(_Descriptor) != 0) {
            Check(LastError(), "write", _Path);
        }
    }

private:
    // Looks at errno itself, so it must be handed the result of the system call directly, with
    // nothing in between.
    std::size_t Transferred(ssize_t count, std::string_view action) const {
        if (count < 0 && errno != EINTR) {
            Check(LastError(), action, _Path);
        }
        return static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }

    // Must stay declared before _Descriptor: members are initialized in this order, and the open
    // call uses the path.
    fs::path _Path;
    int _Descriptor;
};

void CreateParent(const fs::path& path) {
    if (path.has_parent_path()) {
        Directory::Create(path.parent_path());
    }
}

void Rename(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::rename(source, target, error);
    Check(error, "move '" + source.string() + "' to", target);
}

// A rename alone would silently replace an existing file, so the target is looked for first.
void RenameWithoutReplacing(const fs::path& source, const fs::path& target) {
    if (File::Exists(target) || Directory::Exists(target)) {
        Check(std::make_error_code(std::errc::file_exists), "move '" + source.string() + "' to", target);
    }
    Rename(source, target);
}

/// Escapes what `fnmatch` would take for a character class.
std::string ToGlob(std::string_view pattern) {
    std::string glob;
    for (const char character : pattern) {
        if (character == '[' || character == '\\') {
            glob += '\\';
        }
        glob += character;
    }
    return glob;
}

/// A write goes to a draft beside its target, named `.draft-<target>.<process>.<random>`, and is renamed over the
/// target once it is whole. A process killed in between leaves its draft behind; the name tells whose it is.
std::string DraftPrefix(const fs::path& target) {
    return std::string(DraftTag) + target.filename().string() + ".";
}

fs::path DraftPath(const fs::path& target) {
    const std::string owner = std::to_string(::getpid()) + "." + SecureRandom::Token(RandomNameBytes);
    std::string name = DraftPrefix(target) + owner;
    // The tag, two dots, a four-digit process number and 16 random characters take 29 characters,
    // so a target name above 226 would pass the limit. The draft then goes without the target's
    // name.
    if (name.size() > LongestName) {
        name = std::string(DraftTag) + owner;
    }
    return target.parent_path() / name;
}

// Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it does,
// but belongs to another user.
bool IsRunning(pid_t process) {
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// The process that wrote `name` if it is a draft of `target`, or 0.
pid_t DraftOwner(std::string_view name, const fs::path& target) {
    const std::string prefix = DraftPrefix(target);
    if (!name.starts_with(prefix)) {
        return 0;
    }
    // With the prefix gone, dots in the target's name cannot confuse the split. For target "save",
    // the draft ".draft-save.dat.1234.<random>" leaves "dat" as the process, which is not a
    // number, so the draft of "save.dat" is left alone.
    name.remove_prefix(prefix.size());
    const std::size_t dot = name.find('.');
    const std::string_view process = name.substr(0, dot);
    const std::string_view random = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); };
    // Nine digits are at most 999999999, which fits a 32-bit pid_t, so the conversion below cannot
    // overflow.
    if (process.empty() || process.size() > 9 || !std::ranges::all_of(process, isDigit) ||
        random.size() != 2 * RandomNameBytes || !std::ranges::all_of(random, isHex)) {
        return 0;
    }
    return static_cast<pid_t>(std::stol(std::string(process)));
}

/// Removes the drafts of `target` left by processes that have ended. Drafts of running processes, this one's
/// included, may still be written, and nothing but drafts of `target` is touched. Failing to remove one only leaves
/// it for the next write.
void RemoveStaleDrafts(const fs::path& target) {
    std::error_code ignored;
    // A bare file name has an empty parent path, which cannot be listed; its folder is the working
    // directory.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; entry.increment(ignored)) {
        const pid_t owner = DraftOwner(entry->path().filename().string(), target);
        std::error_code status;
        // The test for a positive owner must come first, because process 0 would make kill address
        // the caller's whole process group.
        if (owner > 0 && !IsRunning(owner) && entry->is_regular_file(status)) {
            ::unlink(entry->path().c_str());
        }
    }
}

} // namespace

bool File::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string File::ReadAll(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadToEnd();
}

// The file takes the draft's permissions, not those of the file it replaces, so access has to be
// given on every write. Default access is still cut by the process's umask: 0666 under 022 becomes
// 0644.
void File::WriteAll(const fs::path& path, std::string_view bytes, EFileAccess access) {
    CreateParent(path);
    const fs::path draftPath = DraftPath(path);
    // Opened outside the try block: if O_EXCL finds the name taken, that file is someone else's
    // and must not be unlinked below.
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL,
                         access == EFileAccess::OwnerOnly ? OwnerOnlyMode : DefaultMode);
    try {
        draft.Write(bytes);
        // The content has to reach the disk before the rename, or a power loss could leave the
        // target's name on incomplete data.
        draft.Flush();
        Rename(draftPath, path);
    } catch (const IoError&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    RemoveStaleDrafts(path);
}

void File::Append(const fs::path& path, std::string_view bytes) {
    CreateParent(path);
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

// Without options, copy_file reports an error if the target exists. Missing folders are not
// created here, unlike in WriteAll and Append.
void File::Copy(const fs::path& source, const fs::path& target) {
    std::error_code error;
    fs::copy_file(source, target, error);
    Check(error, "copy '" + source.string() + "' to", target);
}

void File::Move(const fs::path& source, const fs::path& target) {
    RenameWithoutReplacing(source, target);
}

void File::Delete(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        Check(LastError(), "delete", path);
    }
}

fs::path File::CreateTemporary() {
    fs::path path = DataFolders::Temporary() / (SecureRandom::Token(RandomNameBytes) + ".tmp");
    // O_EXCL makes an already taken name fail instead of handing out an existing file. The
    // descriptor closes on return; the empty file stays.
    const OpenFile created(path, O_WRONLY | O_CREAT | O_EXCL, OwnerOnlyMode);
    return path;
}

bool Directory::Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create", path);
}

void Directory::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    Check(error, "delete", path);
}

void Directory::Move(const fs::path& source, const fs::path& target) {
    RenameWithoutReplacing(source, target);
}

std::vector<fs::path> Directory::GetFiles(const fs::path& path, std::string_view pattern, ESearchOption option) {
    const std::string glob = ToGlob(pattern);
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        // The iterator would enter a folder on its next step, so this has to be called for each
        // entry before moving on.
        if (option == ESearchOption::TopDirectoryOnly) {
            entry.disable_recursion_pending();
        }
        // Without FNM_PERIOD, "*" also matches names that begin with a dot.
        if (::fnmatch(glob.c_str(), entry->path().filename().c_str(), 0) == 0 && File::Exists(entry->path())) {
            files.push_back(entry->path());
        }
    }
    Check(error, "list", path);
    std::ranges::sort(files);
    return files;
}

std::optional<fs::path> Directory::PathInside(const fs::path& folder, std::string_view name) {
    // A backslash separates folders on other systems, and a zero byte would cut the name short.
    if (name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) {
        return std::nullopt;
    }
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalizing has resolved the inner steps, so only the first part can still lead out:
    // "a/../b" is "b" and passes, "a/../../b" is "../b" and is refused, and "a/.." is "." and
    // names the folder itself.
    if (relative.empty() || relative.has_root_path() || relative == "." || *relative.begin() == "..") {
        return std::nullopt;
    }
    return folder / relative;
}

ScratchFolder::ScratchFolder() {
    std::string path = fs::temp_directory_path() / "harrowfen-XXXXXX";
    // Replaces the six X in the string itself, which is why the path is kept in a string that can
    // be written to.
    if (::mkdtemp(path.data()) == nullptr) {
        Check(LastError(), "create", path);
    }
    _Path = path;
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(_Path, ignored);
}

} // namespace Engine
