/*
 * Keeps a proxy for each running collider and a mover for each running body, and advances them
 * once in every physics phase. A new or changed collider waits in a queue, and placing it puts it
 * into the index, ties it to its mover and makes it an obstacle if nothing moves it. Displacing
 * undoes all that and queues it again, which is how changes of shape, home or body take effect. A
 * step first catches up with such changes, then moves the bodies, and reports contacts last.
 */
#include "engine/physics/simulation.h"

#include "engine/data/content.h"
#include "engine/physics/ragdoll_joint.h"
#include "engine/physics/rigidbody.h"

namespace holdout {

Simulation::Simulation(App& app)
    : app_(app), gravity_(app.GetContent().Table<PhysicsSettings>().Gravity), contacts_(app) {
    const auto& classes = app.GetContent().Table<ObjectClasses>();
    // solids_ already holds a reference to this matrix, so it sees these entries too.
    for (int layer = 0; layer < kLayerCount; ++layer) meets_[layer] = classes.MetBy(layer);
    app.During(Phase::Physics, [this] { Step(); });
}

void Simulation::Add(Collider& collider) {
    waiting_.push_back(&proxies_.try_emplace(collider.Id(), collider).first->second);
}

void Simulation::Remove(Collider& collider) {
    const auto entry = proxies_.find(collider.Id());
    if (entry == proxies_.end()) return;
    // Displacing queues the proxy again, so it must come before the queue is cleaned; otherwise
    // waiting_ would keep a pointer to an erased proxy.
    Displace(entry->second);
    std::erase(waiting_, &entry->second);
    proxies_.erase(entry);
    contacts_.Forget(collider);
}

void Simulation::Reshape(Collider& collider) {
    const auto entry = proxies_.find(collider.Id());
    if (entry != proxies_.end()) Displace(entry->second);
}

void Simulation::Add(Rigidbody& body) {
    movers_.try_emplace(body.Id(), body, solids_);
    // Those that were placed while it did not run stand still, and must be given to it.
    for (Collider* collider : body.Self().GetComponentsInChildren<Collider>()) Reshape(*collider);
}

void Simulation::Remove(Rigidbody& body) {
    // The proxies point to the mover, so they must let go before it is erased. When they are
    // placed again they find no mover, and solid ones become obstacles.
    if (Mover* mover = MoverOf(&body)) Displace(*mover);
    movers_.erase(body.Id());
}

void Simulation::Add(RagdollJoint& joint) { joints_.push_back(&joint); }

void Simulation::Remove(RagdollJoint& joint) {
    std::erase(joints_, &joint);
    if (Mover* limb = MoverOf(joint.GetComponent<Rigidbody>())) limb->Unjoin();
}

Mover* Simulation::MoverOf(const Rigidbody* body) {
    const auto entry = body != nullptr ? movers_.find(body->Id()) : movers_.end();
    return entry != movers_.end() ? &entry->second : nullptr;
}

ColliderIndex& Simulation::Colliders() {
    PlaceWaiting();
    return index_;
}

void Simulation::PlaceWaiting() {
    for (Proxy* proxy : waiting_) Place(*proxy);
    waiting_.clear();
}

void Simulation::Place(Proxy& proxy) {
    Collider& collider = proxy.collider;
    proxy.placed = true;
    proxy.home = Proxy::Home::Of(collider.Self());
    proxy.mover = MoverOf(collider.Body());
    proxy.trigger = collider.IsTrigger;
    proxy.hears_triggers = ContactBook::Listens(collider, ContactBook::Kind::Trigger);
    proxy.hears_collisions = ContactBook::Listens(collider, ContactBook::Kind::Collision);

    index_.Insert(proxy);
    if (proxy.mover != nullptr) proxy.mover->Attach(proxy);
    if (!proxy.trigger && (proxy.mover == nullptr || proxy.mover->IsKinematic())) solids_.AddStill(proxy);
}

void Simulation::Displace(Proxy& proxy) {
    // A proxy that is already displaced is left alone, so it is not queued a second time.
    if (!std::exchange(proxy.placed, false)) return;
    index_.Erase(proxy);
    if (proxy.mover != nullptr) proxy.mover->Detach(proxy);
    // Looks under the layer that was stored at placing, so the entry is found even if the object
    // has changed its layer since. For a proxy that was no obstacle this erases nothing.
    solids_.RemoveStill(proxy);
    waiting_.push_back(&proxy);
}

void Simulation::Displace(Mover& mover) {
    while (!mover.Colliders().empty()) Displace(*mover.Colliders().front());
}

void Simulation::Step() {
    app_.GetWorld().StartPending();
    NoticeChanges();
    MoveBodies();
    solids_.NoteContacts(contacts_);
    for (Proxy* proxy : trigger_listeners_) NoteTriggers(*proxy);
    contacts_.Report();
}

void Simulation::NoticeChanges() {
    for (auto& [id, mover] : movers_) {
        if (mover.NoticeSwitch()) Displace(mover);
    }
    PlaceWaiting();
    trigger_listeners_.clear();
    for (auto& [id, proxy] : proxies_) {
        if (proxy.home != Proxy::Home::Of(proxy.collider.Self())) {
            // Placed again at once, because placing refreshes hears_triggers, which is read right
            // below.
            Displace(proxy);
            PlaceWaiting();
        }
        if (proxy.hears_triggers) trigger_listeners_.push_back(&proxy);
    }
}

void Simulation::MoveBodies() {
    LayerMask reachable;
    for (auto& [id, mover] : movers_) {
        mover.Prepare(gravity_);
        reachable.bits |= mover.Reach().bits;
    }
    JoinLimbs();
    solids_.Step(reachable);
    for (auto& [id, mover] : movers_) mover.Finish();
    // A loop of its own, so that no mover settles before all of them have finished.
    for (auto& [id, mover] : movers_) mover.Settle();
    index_.ExpectMoves();
}

void Simulation::JoinLimbs() {
    for (const RagdollJoint* joint : joints_) {
        // Without a connected body, or with a kinematic one, the limb is not joined in this step.
        if (!joint->ConnectedBody || joint->ConnectedBody->IsKinematic) continue;
        Mover* limb = MoverOf(joint->GetComponent<Rigidbody>());
        Mover* anchor = MoverOf(joint->ConnectedBody.Get());
        if (limb != nullptr && anchor != nullptr) limb->Join(*joint, *anchor);
    }
}

void Simulation::NoteTriggers(Proxy& own) {
    for (const Proxy* other : index_.Passed(own, meets_[own.home.layer])) {
        const bool same_thing =
            &own.collider.Self() == &other->collider.Self() || (own.mover != nullptr && own.mover == other->mover);
        if (same_thing || !(own.trigger || other->trigger)) continue;
        // The movement of both is put into one: if this collider moved by 3 and the other by 1 the
        // same way, it is set back by 2 and swept by 2 against the other where that now is. Thus a
        // trigger that was crossed within a single step is still noticed.
        const Vec3 motion = own.motion - other->motion;
        if (const std::optional<Impact> impact = Sweep(own.shape.MovedBy(-motion), motion, other->shape)) {
            contacts_.Note(ContactBook::Kind::Trigger, own.collider, other->collider, impact->fraction, impact->normal);
        }
    }
}

}  // namespace holdout
