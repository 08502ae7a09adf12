// harrowfen-pack: checks a content folder against the game's classes and writes its bundles, the game design
// package, the server's design data and the pages that it ships.

#include "ServerDesign.h"
#include "app/GameDesignPackage.h"
#include "engine/content/packing/ContentPacker.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "network/json/GameJson.h"

#include <iostream>

namespace {

/// What the server hands out: the design bundle, stamped with the revisions in the content's "version.json".
void AddGameDesignPackage(const std::filesystem::path& contentFolder, std::map<std::string, std::string>& files) {
    using namespace Vantreel;
    const auto bundle = files.find(std::string(GameDesignPackage::BundleName));
    if (bundle == files.end()) {
        return;
    }
    const auto revision = GameJson::Deserialize<BalancingDataRevision>(File::ReadAll(contentFolder / "version.json"));
    const std::string& fileTable = files.at(std::string(GameDesignPackage::FileTableName));
    files.emplace(GameDesignPackage::ArchiveFilename, GameDesignPackage::Build(bundle->second, fileTable, revision));
}

/// The pages that the game's links open in the browser ship as they are, under the same folder.
void AddDocuments(const Engine::ContentFiles& sources, std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : sources) {
        if (name.starts_with(Engine::DataFolders::DocumentsFolder)) {
            files.emplace(name, bytes);
        }
    }
}

int Pack(const std::filesystem::path& contentFolder, const std::filesystem::path& outputFolder) {
    const Engine::ContentFiles sources = Engine::ReadContentFiles(contentFolder);
    Engine::PackedContent packed = Engine::PackContent(sources);
    for (const std::string& error : packed.Errors) {
        std::cerr << "error: " << contentFolder.filename().string() << '/' << error << '\n';
    }
    if (!packed.Errors.empty() || Engine::Log::FailureCount() > 0) {
        return EXIT_FAILURE;
    }
    AddGameDesignPackage(contentFolder, packed.Files);
    AddDocuments(sources, packed.Files);
    packed.WriteTo(outputFolder);
    if (packed.Files.contains(std::string(Vantreel::GameDesignPackage::BundleName))) {
        Engine::File::WriteAll(outputFolder / "serverdesign.json",
                               Vantreel::ExportServerDesign(outputFolder).ToString());
    }
    return Engine::Log::FailureCount() > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::cerr << "usage: harrowfen-pack CONTENT-FOLDER OUTPUT-FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        return Pack(arguments[1], arguments[2]);
    } catch (const std::exception& exception) {
        std::cerr << "error: " << Engine::Describe(exception) << '\n';
        return EXIT_FAILURE;
    }
}
