/*
 * Feeds the event stream reader with text cut at different places and compares the messages that
 * come out. A message is complete only at its blank line, so the reader has to carry half lines
 * and half messages from one Read to the next. The tests also cover what outlives a restart and
 * how the reader goes on after an event that is too large.
 */
#include "engine/http/EventStream.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using Message = EventStream::Message;
using testing::ElementsAre;
using testing::FieldsAre;

/// What a reader makes of `bytes` when they arrive in fragments of every size from 1 to the whole.
std::vector<std::vector<Message>> ReadInFragments(std::string_view bytes) {
    // Holds one list of messages for each fragment size, each from a fresh reader. Size 1 parts
    // even a carriage return from its line feed, which must not count as two line ends.
    std::vector<std::vector<Message>> results;
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        EventStream::Reader reader;
        std::vector<Message>& messages = results.emplace_back();
        for (std::size_t start = 0; start < bytes.size(); start += size) {
            // Each call returns just the messages that its fragment completes, so they are
            // gathered in order. The last fragment may be shorter, as substr stops at the end.
            std::ranges::move(reader.Read(bytes.substr(start, size)), std::back_inserter(messages));
        }
    }
    return results;
}

TEST(EventStreamReader, FindsTheSameMessagesWhereverTheFragmentsEnd) {
    // Mixes all three line ends. The field "data" without a colon counts as empty data, so the
    // lone carriage return after it completes a message with the default name "message" and no
    // text.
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
    // The id takes effect with its own line, so "4" is already the last one although its message
    // never ends.
    EXPECT_THAT(reader.Read("id: 3\nevent: A\ndata: x\n\nid: 4\nevent: B\ndata: half"), testing::SizeIs(1));
    EXPECT_EQ(reader.LastEventId(), "4");
    reader.Restart();
    // The two line ends would complete the message B if any of it were left. The message after
    // them has the default name, so the event's name is gone too.
    EXPECT_THAT(reader.Read("\n\ndata: y\n\n"), ElementsAre(FieldsAre("message", "y")));
    EXPECT_EQ(reader.LastEventId(), "4");
}

TEST(EventStreamReader, DropsAnEventPastALimitAndReadsOn) {
    // "data: " takes 6 characters, so the whole line is exactly as long as the limit allows.
    const std::string atLimit(EventStream::Reader::MaxLineLength - 6, 'a');
    const std::string longLine(EventStream::Reader::MaxLineLength + 1, 'b');
    // Each line adds 16 bytes of data and the line end that joins it to the next.
    std::string manyDataLines;
    // Adds a line as long as the sum, at 17 bytes a line, is still within the limit, so the last
    // line takes it past.
    for (std::size_t data = 0; data <= EventStream::Reader::MaxDataLength; data += 17) {
        manyDataLines += "data: 0123456789abcdef\n";
    }
    // Messages counts the one sent afterwards as well: 2 means that the case's own event came
    // through, 1 that it was dropped.
    const struct {
        std::string Name;
        std::string Bytes;
        std::size_t Messages;
    } cases[] = {
        {"a line at the limit", "data: " + atLimit + "\n\n", 2},
        {"a line past the limit", "event: x\ndata: " + longLine + "\ndata: more\n\n", 1},
        {"an event name past the limit", "event: " + longLine + "\ndata: y\n\n", 1},
        {"data lines past the limit", manyDataLines + "\n", 1},
    };
    for (const auto& [name, bytes, messages] : cases) {
        for (const std::size_t fragment : {std::size_t{1}, std::size_t{7}, bytes.size()}) {
            EventStream::Reader reader;
            std::vector<Message> read;
            for (std::size_t start = 0; start < bytes.size(); start += fragment) {
                std::ranges::move(reader.Read(std::string_view(bytes).substr(start, fragment)),
                                  std::back_inserter(read));
            }
            // A sound event after each case shows that the reader has recovered. Whatever was left
            // of a dropped event, such as its later data line or its name, must not leak into this
            // one.
            std::ranges::move(reader.Read("event: next\r\ndata: z\r\n\r\n"), std::back_inserter(read));
            ASSERT_EQ(read.size(), messages) << name;
            EXPECT_THAT(read.back(), FieldsAre("next", "z")) << name;
        }
    }
}

} // namespace
} // namespace Engine
