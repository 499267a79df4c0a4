/*
 * Lends each entity a slot from the pool and takes it back for reuse.
 */
#include "engine/core/handle.h"

namespace holdout {

void Entity::Enrol(SlotPool& pool) {
    if (pool.free_.empty()) pool.free_.push_back(&pool.slots_.emplace_back());
    pool_ = &pool;
    slot_ = pool.free_.back();
    pool.free_.pop_back();
    slot_->entity = this;
    id_ = ++pool.last_id_;
}

void Entity::Withdraw() {
    if (slot_ == nullptr) return;
    slot_->entity = nullptr;
    // Older handles keep the previous generation, so they stay empty when the slot is reused.
    ++slot_->generation;
    pool_->free_.push_back(slot_);
    slot_ = nullptr;
}

}  // namespace holdout
