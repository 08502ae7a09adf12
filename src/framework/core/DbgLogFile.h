#pragma once

#include "engine/text/Format.h"
#include "framework/Vantreel.h"
#include "framework/core/DbgListener.h"

namespace Vantreel {

/// Posts records to a development log server. From its first use on it also posts every logged error and exception.
class DbgLogFile {
public:
    ENUM(LogCategory, Log, Warning, Error, Exception);

    class DbgLogImpl;

    DbgLogFile() = delete;

    /// The server's base address, such as "https://host/save/"; while it is empty, as at first, nothing is sent.
    /// Records name the user and the device, so plain HTTP throws `ArgumentError` unless it stays on this machine.
    static void SetUrl(std::string_view url);

    template <class... Args>
    static void Log(std::string_view format, const Args&... arguments) {
        Write(Format(format, arguments...), LogCategory::Log);
    }

    template <class... Args>
    static void LogWarning(std::string_view format, const Args&... arguments) {
        Write(Format(format, arguments...), LogCategory::Warning);
    }

    static void LogError(const std::string& message) { Write(message, LogCategory::Error); }
    static void LogException(const std::string& message) { Write(message, LogCategory::Exception); }

private:
    static void Write(const std::string& message, LogCategory category);

    static inline std::string _Url;
};

/// The uploader behind `DbgLogFile`. It holds back a text that it has seen within the last second.
class DbgLogFile::DbgLogImpl final : public SceneBehaviour {
    REFLECTED(DbgLogImpl, SceneBehaviour);

public:
    /// One record, with the members that the server reads.
    struct LogData {
        LogCategory Category = LogCategory::Log;
        /// Seconds since 1970, UTC.
        double TimeStamp = 0;
        float TimeSinceGamestart = 0;
        std::string UserName;
        std::string DeviceId;
        std::string DeviceType;
        int SvnRevision = 0;
        std::string Message;

        std::string ToJson() const;
    };

    /// The record last sent.
    LogData LogDataEntry;
    /// Never sends a text again for as long as it is remembered.
    bool Collapse = false;

    static Ref<DbgLogImpl> Instance();

    void WriteLogFile(const std::string& message, LogCategory category);

private:
    struct SeenMessage {
        std::string Text;
        float GameTime;
    };

    void WhenCreated() override;
    void OnLog(const DbgListener::LogArgs& args);
    bool NoteAndAdmit(const std::string& message);
    Routine UploadLogToServer(std::string fileName, std::string json);

    static inline Ref<DbgLogImpl> _Instance;

    /// Oldest first.
    std::deque<SeenMessage> _LastMessages;
};

} // namespace Vantreel
