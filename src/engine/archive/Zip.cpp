/*
 * Writes and reads zip archives in memory through libzip, and unpacks them from disk. `Write` adds
 * the entries to an archive over an empty memory source and reads the finished bytes back from
 * that source. `Read` walks the entries under one shared size budget, and `Extract` builds on it.
 * The smart pointers free libzip's objects when something throws, and are released by hand where
 * libzip has taken an object over.
 */
#include "engine/archive/Zip.h"

#include <memory>

#include <sys/stat.h>
#include <zip.h>

#include "engine/archive/Limits.h"
#include "engine/core/Errors.h"
#include "engine/storage/File.h"

namespace Engine::Zip {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryReader = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// 1 January 1980, the earliest date that the format holds.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;

[[noreturn]] void Fail(const std::string& reason) {
    throw FormatError("Zip archive: " + reason);
}

// The source points into `bytes` without copying or freeing them, so they must outlive every
// archive that uses it.
Source MemorySource(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // The text belongs to the error object, so it is copied before the object is cleaned up.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        Fail(reason);
    }
    // The archive gives up one reference when it closes.
    zip_source_keep(source.get());
    // With the extra reference, caller and archive can each let go of the source in either order.
    // `Read` drops its own at once, while `Write` needs its own after closing. A failed open takes
    // no reference, which is why it throws before the extra one is made.
    return archive;
}

void Add(zip_t* archive, const ArchiveEntry& entry) {
    Source content = MemorySource(entry.Content);
    const zip_int64_t index = zip_file_add(archive, entry.Name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        Fail(entry.Name + ": " + zip_strerror(archive));
    }
    // Once added, the content belongs to the archive; freeing it here as well would free it twice.
    // After a failure it is still ours, and the smart pointer frees it.
    std::ignore = content.release();
    zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, FixedDosDate, 0);
}

std::string ReadSource(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) < 0 || zip_source_open(source.get()) < 0) {
        Fail("there is nothing to write");
    }
    std::string bytes(status.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

/// Reads to the end rather than trusting the stated size; only there is the checksum tested.
std::string ReadEntry(zip_t* archive, zip_uint64_t index, std::size_t sizeLimit) {
    const EntryReader reader(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!reader) {
        Fail(zip_strerror(archive));
    }
    std::string content;
    std::array<char, 65536> buffer;
    // A count of 0 is the end of the entry. An error is negative, so it enters the loop and is
    // caught there.
    while (const zip_int64_t count = zip_fread(reader.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            Fail(zip_file_strerror(reader.get()));
        }
        content.append(buffer.data(), static_cast<std::size_t>(count));
        if (content.size() > sizeLimit) {
            Fail("too large");
        }
    }
    return content;
}

// Unix systems keep the file mode in the upper 16 bits of the attributes, so a link with mode
// 0120777 shows as 0xA1FF0000. Attributes from another system mean something else and are not read
// as a mode.
bool IsLink(zip_t* archive, zip_uint64_t index) {
    constexpr int UnixModeShift = 16;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX &&
           S_ISLNK(attributes >> UnixModeShift);
}

} // namespace

std::string Write(std::span<const ArchiveEntry> entries) {
    const Source target = MemorySource({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const ArchiveEntry& entry : entries) {
        Add(archive.get(), entry);
    }
    // Closing does the actual writing, so the content of `entries` must stay alive until here.
    // Success also frees the archive, hence the release; after a failure it still exists and is
    // discarded.
    if (zip_close(archive.get()) < 0) {
        Fail(zip_strerror(archive.get()));
    }
    std::ignore = archive.release();
    return ReadSource(target);
}

std::vector<ArchiveEntry> Read(std::string_view bytes) {
    const Archive archive = Open(MemorySource(bytes), ZIP_RDONLY);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    std::vector<ArchiveEntry> entries;
    // What the entries may still unpack to together. After one of 600 MiB, the rest share 424 MiB.
    std::size_t budget = MaxUnpackedBytes;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (name == nullptr) {
            Fail(zip_strerror(archive.get()));
        }
        if (IsLink(archive.get(), index)) {
            Fail("'" + std::string(name) + "' is a link");
        }
        // A name that ends in "/" is a folder, which has no content to return.
        if (!std::string_view(name).ends_with('/')) {
            entries.push_back({name, ReadEntry(archive.get(), index, budget)});
            budget -= entries.back().Content.size();
        }
    }
    return entries;
}

void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder) {
    const std::vector<ArchiveEntry> entries = Read(File::ReadAll(archive));
    // Every target is settled before the first write, so one bad name stops the whole archive. A
    // write that fails later leaves the files before it in place.
    std::vector<std::filesystem::path> targets;
    for (const ArchiveEntry& entry : entries) {
        const auto target = Directory::PathInside(folder, entry.Name);
        if (!target) {
            Fail("'" + entry.Name + "' leaves the target folder");
        }
        targets.push_back(*target);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        File::WriteAll(targets[index], entries[index].Content);
    }
}

} // namespace Engine::Zip
