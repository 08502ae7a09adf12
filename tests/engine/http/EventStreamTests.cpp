#include "engine/http/EventStream.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Message = EventStream::Message;
using testing::ElementsAre;
using testing::FieldsAre;

/// What a reader makes of `bytes` when they arrive in fragments of every size from 1 to the whole.
std::vector<std::vector<Message>> ReadInFragments(std::string_view bytes) {
    std::vector<std::vector<Message>> results;
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        EventStream::Reader reader;
        std::vector<Message>& messages = results.emplace_back();
        for (std::size_t start = 0; start < bytes.size(); start += size) {
            std::ranges::move(reader.Read(bytes.substr(start, size)), std::back_inserter(messages));
        }
    }
    return results;
}

TEST(EventStreamReader, FindsTheSameMessagesWhereverTheFragmentsEnd) {
    const std::string_view stream = ": a comment\r\n"
                                    "event: PlayerProfileUpdatedEvent\r\n"
                                    "data: {\"version\":\r\n"
                                    "data:5}\r\n"
                                    "\r\n"
                                    "event: Ignored\n"
                                    "\n"
                                    "data\n"
                                    "\r"
                                    "id: 7\n"
                                    "data: last\n";
    for (const std::vector<Message>& messages : ReadInFragments(stream)) {
        // An event without data is no message, and the last is not finished.
        EXPECT_THAT(messages,
                    ElementsAre(FieldsAre("PlayerProfileUpdatedEvent", "{\"version\":\n5}"), FieldsAre("message", "")));
    }
}

TEST(EventStreamReader, KeepsTheLastIdAcrossARestartAndDropsTheUnfinishedMessage) {
    EventStream::Reader reader;
    EXPECT_THAT(reader.Read("id: 3\nevent: A\ndata: x\n\nid: 4\nevent: B\ndata: half"), testing::SizeIs(1));
    EXPECT_EQ(reader.LastEventId(), "4");
    reader.Restart();
    EXPECT_THAT(reader.Read("\n\ndata: y\n\n"), ElementsAre(FieldsAre("message", "y")));
    EXPECT_EQ(reader.LastEventId(), "4");
}

} // namespace
} // namespace Engine
