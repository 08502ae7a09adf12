#include "engine/device/Device.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Gives every test a data root of its own and the default device, as a process of its own has, so that tests can
/// share a process.
class ProcessStatePerTest final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _Root.reset();
        _Root.emplace();
        DataFolders::SetRoot(_Root->Path());
        Device::Facts() = DeviceFacts{};
    }

    std::optional<ScratchFolder> _Root;
};

const bool isListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStatePerTest());
    return true;
}();

} // namespace
} // namespace Engine
