#pragma once

#include <map>
#include <mutex>
#include <string>

namespace holdout {

/// How many of something each address may hold at once, from any thread.
class AddressQuota {
public:
    explicit AddressQuota(int most) : most_(most) {}

    /// False, taking nothing, when the address holds its most already.
    bool Take(const std::string& address) {
        const std::scoped_lock lock(mutex_);
        int& held = held_[address];
        if (held >= most_) return false;
        ++held;
        return true;
    }

    void GiveBack(const std::string& address) {
        const std::scoped_lock lock(mutex_);
        if (const auto held = held_.find(address); held != held_.end() && --held->second <= 0) held_.erase(held);
    }

private:
    int most_;
    std::mutex mutex_;
    std::map<std::string, int> held_;
};

}  // namespace holdout
