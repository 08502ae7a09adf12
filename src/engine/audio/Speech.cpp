/*
 * Turns a line of text into samples by running an outside speech program and reading back the wave
 * file that it writes. `Say` makes a temporary folder, puts the text there, starts the program
 * through `Run` and decodes the result with `WaveFile::Read`. The folder object has to outlive
 * these steps, because its destructor removes the files that they share.
 */
#include "engine/audio/Speech.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/WaveFile.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"

extern char** environ;

namespace Engine::Speech {
namespace {

constexpr const char* Program = "espeak-ng";

/// A folder of its own for one line, gone with it.
class LineFolder {
public:
    LineFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "harrowfen-speech-XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` names a real folder only after success.
        // On failure `_Path` stays empty, which `Say` takes as a reason to give up.
        if (mkdtemp(pattern.data()) != nullptr) {
            _Path = pattern;
        }
    }
    ~LineFolder() {
        std::error_code ignored;
        if (!_Path.empty()) {
            // The overload with an error code keeps a failed removal from throwing out of the
            // destructor.
            std::filesystem::remove_all(_Path, ignored);
        }
    }
    LineFolder(const LineFolder&) = delete;
    LineFolder& operator=(const LineFolder&) = delete;

    const std::filesystem::path& Path() const { return _Path; }

private:
    std::filesystem::path _Path;
};

/// Runs the program with these arguments, its output thrown away. False when it cannot be run or fails.
bool Run(std::vector<std::string> arguments) {
    // The pointers lead into `arguments`, which must stay unchanged until the spawn. The list
    // needs at least the program's name, since `argv.front()` is what gets run.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, and there is no child to wait for in this
    // case.
    if (failure != 0) {
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so only EINTR leads to another
    // try.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    // A child ended by a signal has no exit code, so it counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<AudioSamples> Say(std::string_view text, std::string_view voice, int wordsPerMinute) {
    const LineFolder folder;
    if (folder.Path().empty()) {
        return std::nullopt;
    }
    const std::filesystem::path textFile = folder.Path() / "line.txt";
    const std::filesystem::path waveFile = folder.Path() / "line.wav";
    File::WriteAll(textFile, std::string(text));
    if (!Run({Program, "-v", std::string(voice), "-s", std::to_string(wordsPerMinute), "-w", waveFile.string(), "-f",
              textFile.string()})) {
        static bool wasTold = false;
        if (!std::exchange(wasTold, true)) {
            Log::Info(Format("{0} could not say a line, so a tone stands in for the spoken ones.", Program));
        }
        return std::nullopt;
    }
    try {
        // A program that reports success may still leave a file that cannot be parsed; the `Error`
        // thrown for it becomes an empty result.
        AudioSamples line = WaveFile::Read(File::ReadAll(waveFile));
        return line.Channels == 1 ? std::optional(std::move(line)) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace Engine::Speech
