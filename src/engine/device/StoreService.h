#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"

namespace Engine {

/// The stand-in for the platform's in-app store, main thread only. The store takes the payment and answers with a
/// transaction and its signed receipt, which the game server checks before it grants the product. Until a test scripts
/// it through its public state, the player cancels every purchase at once, since there is no store to pay in.
class StoreService {
public:
    ENUM(EOutcome, Purchased, Failed, Cancelled);
    /// How the player and the store answer a purchase. `Hang` waits for `Finish`.
    ENUM(EAnswer, Purchase, Fail, Cancel, Hang);

    struct Result {
        EOutcome Outcome = EOutcome::Cancelled;
        std::string ProductId;
        /// Set for a purchase only: the store's id of the payment, new for each, and its signature of the product and
        /// that id.
        std::string TransactionId;
        std::string Receipt;
        /// Set for a failure only.
        std::string Error;
    };

    using Listener = std::function<void(const Result&)>;

    static StoreService& Instance();

    /// What a receipt signs.
    static std::string ReceiptMessage(std::string_view productId, std::string_view transactionId);
    /// With this a receipt is signed, as a store signs with a key of its own. It is new in each run, so only a server
    /// in the same process can check the receipts; it may be read on any thread.
    const std::string& SigningKey() const { return _SigningKey; }

    void Purchase(const std::string& productId, Listener onFinished);
    /// Plays the answer to the oldest purchase that waits.
    void Finish(EOutcome outcome);
    std::size_t WaitingCount() const { return _Waiting.size(); }

    EAnswer Answer = EAnswer::Cancel;
    std::string FailureMessage = "The payment was declined.";
    std::vector<std::string> RequestedProducts;

private:
    StoreService();

    void Conclude(const std::string& productId, const Listener& onFinished, EOutcome outcome);

    std::deque<std::pair<std::string, Listener>> _Waiting;
    const std::string _SigningKey;
    int _Transactions = 0;
};

} // namespace Engine
