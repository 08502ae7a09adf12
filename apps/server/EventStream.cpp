#include "server/EventStream.h"

namespace Server {

void EventStream::Open(const Reply& head) {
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

void EventStream::Push(std::string text) {
    if (_IsEnding || text.empty()) {
        return;
    }
    _UnsentBytes += text.size();
    if (_UnsentBytes > MaxUnsentStreamBytes) {
        _Line.Close();
        return;
    }
    _Unsent.push_back(std::move(text));
    SendNext();
}

void EventStream::End() {
    _IsEnding = true;
    SendNext();
}

void EventStream::Drop() {
    _Unsent.clear();
}

void EventStream::SendNext() {
    if (_IsSending) {
        return;
    }
    if (_Unsent.empty()) {
        if (_IsEnding) {
            _IsSending = true;
            _Line.WriteLastChunk([this](bool) { _Line.Close(); });
        }
        return;
    }
    _Sending = std::move(_Unsent.front());
    _Unsent.pop_front();
    _UnsentBytes -= _Sending.size();
    _IsSending = true;
    _Line.WriteChunk(_Sending, [this](bool isWritten) {
        _IsSending = false;
        if (!isWritten) {
            _Line.Close();
            return;
        }
        SendNext();
    });
}

} // namespace Server
