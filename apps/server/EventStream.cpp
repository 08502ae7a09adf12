/*
 * Sends text as chunks over one connection, one write at a time. What is pushed during a write
 * gathers in `_Waiting`, and the write's completion sends it on through `SendNext`. A failed write
 * closes the line.
 */
#include "server/EventStream.h"

#include <algorithm>

namespace Server {

void EventStream::Open(const Reply& head) {
    // Set before the write, so that text pushed before the head is out waits behind it.
    _IsSending = true;
    _Line.WriteHead(head, [this](bool isWritten) {
        _IsSending = false;
        if (!isWritten) {
            _Line.Close();
            return;
        }
        SendNext();
    });
}

void EventStream::Push(const std::string& text) {
    if (_IsEnding || text.empty()) {
        return;
    }
    const std::size_t needed = _Waiting.size() + text.size();
    if (needed > _Waiting.capacity()) {
        // The waiting block is left out of the sum, since the grown one replaces it: with a bound
        // of 100 and 30 in `_Sending`, room is 70.
        const std::size_t room = MaxStreamHeldBytes - std::min(MaxStreamHeldBytes, Held() - _Waiting.capacity());
        if (needed > room) {
            _Line.Close();
            return;
        }
        // A block of exactly this capacity, which the string's own growth would not keep to.
        std::string grown;
        grown.reserve(std::clamp(2 * _Waiting.capacity(), needed, room));
        grown.append(_Waiting);
        _Waiting.swap(grown);
    }
    _Waiting.append(text);
    SendNext();
}

void EventStream::End() {
    _IsEnding = true;
    SendNext();
}

void EventStream::Drop() {
    _Waiting = {};
    _Sending.reset();
}

std::size_t EventStream::Held() const {
    return _Waiting.capacity() + (_Sending ? _Sending->capacity() : 0);
}

void EventStream::SendNext() {
    if (_IsSending) {
        return;
    }
    if (_Waiting.empty()) {
        if (_IsEnding) {
            // Never cleared, so a repeated `End` writes no second last chunk.
            _IsSending = true;
            _Line.WriteLastChunk([this](bool) { _Line.Close(); });
        }
        return;
    }
    if (!_Sending) {
        _Sending = std::make_shared<std::string>();
    }
    // The block that waited goes out whole, and the one written last takes what comes next.
    _Sending->swap(_Waiting);
    _IsSending = true;
    _Line.WriteChunk(_Sending, [this](bool isWritten) {
        _IsSending = false;
        if (!isWritten) {
            _Line.Close();
            return;
        }
        Reuse();
        SendNext();
    });
}

void EventStream::Reuse() {
    _Sending->clear();
    // A large block is let go, or its capacity would keep counting in `Held` after a burst.
    if (_Sending->capacity() > KeptBlockBytes) {
        _Sending.reset();
    }
}

} // namespace Server
