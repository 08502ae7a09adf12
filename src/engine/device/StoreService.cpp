/*
 * Plays a store's side of a purchase. Purchase records the request and follows the scripted
 * answer: it concludes at once or queues the listener until Finish takes the oldest. Both ways end
 * in Conclude, which builds the result, signs a receipt for a paid purchase and calls the
 * listener.
 */
#include "engine/device/StoreService.h"

#include "engine/archive/Crypto.h"
#include "engine/time/Clock.h"

namespace Engine {

StoreService& StoreService::Instance() {
    static StoreService instance;
    return instance;
}

// The line break marks where the product ends, so "ab" with "c" signs differently from "a" with
// "bc". A checker must build the same message.
std::string StoreService::ReceiptMessage(std::string_view productId, std::string_view transactionId) {
    return std::string(productId) + "\n" + std::string(transactionId);
}

StoreService::StoreService() : _SigningKey(SecureRandom::Token()) {}

void StoreService::Purchase(const std::string& productId, Listener onFinished) {
    RequestedProducts.push_back(productId);
    switch (Answer) {
    case EAnswer::Purchase:
        Conclude(productId, onFinished, EOutcome::Purchased);
        break;
    case EAnswer::Fail:
        Conclude(productId, onFinished, EOutcome::Failed);
        break;
    case EAnswer::Cancel:
        Conclude(productId, onFinished, EOutcome::Cancelled);
        break;
    case EAnswer::Hang:
        _Waiting.emplace_back(productId, std::move(onFinished));
        break;
    }
}

void StoreService::Finish(EOutcome outcome) {
    if (_Waiting.empty()) {
        return;
    }
    // Taken off the queue before the listener runs, since that may call Purchase or Finish again
    // and change the queue.
    const auto [productId, onFinished] = std::move(_Waiting.front());
    _Waiting.pop_front();
    Conclude(productId, onFinished, outcome);
}

void StoreService::Conclude(const std::string& productId, const Listener& onFinished, EOutcome outcome) {
    Result result{.Outcome = outcome, .ProductId = productId};
    if (outcome == EOutcome::Purchased) {
        // Unique across runs as well, as a store's would be.
        result.TransactionId = std::to_string(Clock::UtcNow().Ticks()) + "-" + std::to_string(++_Transactions);
        // The transaction id is part of the signed message, so it must be set before this.
        result.Receipt = HmacSha256::HexDigest(_SigningKey, ReceiptMessage(productId, result.TransactionId));
    } else if (outcome == EOutcome::Failed) {
        result.Error = FailureMessage;
    }
    if (onFinished) {
        onFinished(result);
    }
}

} // namespace Engine
