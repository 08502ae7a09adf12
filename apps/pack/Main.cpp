// harrowfen-pack: checks a content folder against the game's classes and writes its bundles.

#include "engine/content/packing/ContentPacker.h"
#include "engine/core/Log.h"

#include <iostream>

namespace {

int Pack(const std::filesystem::path& contentFolder, const std::filesystem::path& outputFolder) {
    const Engine::PackedContent packed = Engine::PackContent(Engine::ReadContentFiles(contentFolder));
    for (const std::string& error : packed.Errors) {
        std::cerr << "error: " << contentFolder.filename().string() << '/' << error << '\n';
    }
    if (!packed.Errors.empty() || Engine::Log::FailureCount() > 0) {
        return EXIT_FAILURE;
    }
    packed.WriteTo(outputFolder);
    return EXIT_SUCCESS;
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
