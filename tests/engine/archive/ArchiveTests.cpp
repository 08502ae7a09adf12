/*
 * Writes archives and reads them back, through the engine's own Zip and Lzma readers and, for tar,
 * through the system's command. Damaged, incomplete or forbidden input must end in a FormatError.
 * Tests that need files work inside a ScratchFolder.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/archive/Lzma.h"
#include "engine/archive/TarWriter.h"
#include "engine/archive/Zip.h"
#include "engine/storage/File.h"

namespace Engine {
namespace {

// The same text each time, long but not uniform: a count of 3 gives "0791915838".
std::string Numbers(int count) {
    std::string text;
    for (int number = 0; number < count; ++number) {
        text += std::to_string(number * 7919);
    }
    return text;
}

/// Marks every entry as a symbolic link, the way an archiver that keeps links records one.
std::string AsLinks(std::string archive) {
    // Works on the central directory, where the attributes of an entry are kept. The content and
    // its checksum stay as they were, so a refusal can't come from damage.
    constexpr std::string_view CentralHeader = "PK\x01\x02";
    constexpr std::size_t MadeByOffset = 4;
    constexpr std::size_t AttributesOffset = 38;
    constexpr char UnixSystem = 3;
    // The upper half holds the Unix mode, here the link type with full permissions. A reader takes
    // it as such only if the upper byte of the made-by field names Unix, which is why that byte is
    // set as well.
    constexpr std::uint32_t LinkAttributes = 0120777u << 16;
    for (std::size_t at = archive.find(CentralHeader); at != std::string::npos;
         at = archive.find(CentralHeader, at + 1)) {
        archive[at + MadeByOffset + 1] = UnixSystem;
        for (std::size_t byte = 0; byte < sizeof(LinkAttributes); ++byte) {
            archive[at + AttributesOffset + byte] = static_cast<char>((LinkAttributes >> (8 * byte)) & 0xFF);
        }
    }
    return archive;
}

TEST(Zip, ExtractsWhatWasWritten) {
    const std::vector<ArchiveEntry> entries{{"data/bündel", Numbers(30'000)}, {"empty", ""}};
    const ScratchFolder folder;
    File::WriteAll(folder / "a.zip", Zip::Write(entries));
    // A longer file already stands in the way, and extraction has to replace its content with
    // nothing.
    File::WriteAll(folder / "out/empty", "left over");

    Zip::Extract(folder / "a.zip", folder / "out");

    EXPECT_EQ(File::ReadAll(folder / "out/data/bündel"), entries[0].Content);
    EXPECT_EQ(File::ReadAll(folder / "out/empty"), "");
}

TEST(Zip, AnEntryThatLeavesTheFolderStopsEverything) {
    const std::vector<ArchiveEntry> entries{{"fine", "1"}, {"../escaped", "2"}};
    const ScratchFolder folder;
    File::WriteAll(folder / "a.zip", Zip::Write(entries));

    EXPECT_THROW(Zip::Extract(folder / "a.zip", folder / "out"), FormatError);
    // The good entry comes first and still must not appear, so the names have to be checked before
    // anything is written. The listing starts at the parent of "out", where "../escaped" would
    // have landed.
    EXPECT_THAT(Directory::GetFiles(folder.Path(), "*", ESearchOption::AllDirectories),
                testing::ElementsAre(folder / "a.zip"));
}

TEST(Zip, ALinkIsRefused) {
    const std::vector<ArchiveEntry> entries{{"gamedesign", "/etc/passwd"}};
    EXPECT_THAT([&] { Zip::Read(AsLinks(Zip::Write(entries))); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("'gamedesign' is a link")));
}

TEST(Zip, DamageIsNoticed) {
    const std::vector<ArchiveEntry> entries{{"numbers", Numbers(1000)}};
    std::string archive = Zip::Write(entries);

    // Half an archive lacks the central directory at its end. The flipped bit below falls into the
    // data of the single entry.
    EXPECT_THROW(Zip::Read(archive.substr(0, archive.size() / 2)), FormatError);
    archive[archive.size() / 2] ^= 1;
    EXPECT_THROW(Zip::Read(archive), FormatError);
}

TEST(Lzma, RoundTripsAndRefusesIncompleteData) {
    const std::string text = Numbers(30'000);
    const std::string compressed = Lzma::Compress(text);

    EXPECT_LT(compressed.size(), text.size());
    EXPECT_EQ(Lzma::Decompress(compressed), text);
    // Compressed emptiness is still a stream with a header, whereas an empty input is no stream at
    // all and is refused.
    EXPECT_EQ(Lzma::Decompress(Lzma::Compress("")), "");
    EXPECT_THROW(Lzma::Decompress(compressed.substr(0, compressed.size() - 9)), FormatError);
    EXPECT_THROW(Lzma::Decompress(""), FormatError);
}

TEST(TarWriter, TheSystemsTarReadsTheArchive) {
    const ScratchFolder folder;
    // The last part alone exceeds the 100 bytes of a tar header's name field, so splitting at the
    // slash would not make it fit.
    const std::string longName = "deep/" + std::string(120, 'n');
    File::WriteAll(folder / "source", Numbers(9000));

    TarWriter writer(folder / "a.tar");
    writer.AddFile(folder / "source", longName, 1'700'000'000);
    writer.AddFile(folder / "source", "short", 1'700'000'000);
    // Needed before tar runs, as the writer is still in scope then and the archive has to be
    // complete on disk.
    writer.Close();

    ASSERT_EQ(std::system(("cd '" + folder.Path().string() + "' && tar -xf a.tar").c_str()), 0);
    EXPECT_EQ(File::ReadAll(folder / longName), Numbers(9000));
    EXPECT_EQ(File::ReadAll(folder / "short"), Numbers(9000));
}

} // namespace
} // namespace Engine
