/*
 * Compares the contacts noted during a step with those of the step before, and calls the
 * components' callbacks for what began, went on or ended. Note only collects; Report turns the
 * page and does the telling, while Forget can end contacts at any moment, even from within a
 * callback. A contact's stage records whether its enter was told, and exits and stays go only to
 * contacts that were entered.
 */
#include "engine/physics/contact_book.h"

#include "engine/physics/rigidbody.h"

namespace holdout {
namespace {

// Indexed by Change, so the order here must match that enum.
constexpr std::array kTriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kCollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                     &Component::OnCollisionExit};

/// Visits the components that have such callbacks, from the collider's object up to that of its body.
template <class Visit>
void ForEachListener(Collider& collider, ContactBook::Kind kind, Visit visit) {
    const Hook hook = kind == ContactBook::Kind::Trigger ? Hook::Triggers : Hook::Collisions;
    for (Object* object = &collider.Self(); object != nullptr; object = object->Parent()) {
        // The size is asked anew each turn, since a visitor may run callbacks that add components.
        for (size_t i = 0; i < object->Components().size(); ++i) {
            if (object->Components()[i]->Type().Has(hook)) visit(*object->Components()[i]);
        }
        if (object->GetComponent<Rigidbody>() != nullptr) break;
    }
}

}  // namespace

bool ContactBook::Listens(Collider& collider, Kind kind) {
    bool listens = false;
    ForEachListener(collider, kind, [&](const Component& /*listener*/) { listens = true; });
    return listens;
}

void ContactBook::Note(Kind kind, Collider& own, Collider& other, float time, Vec3 normal) {
    noted_.push_back({{own.Id(), other.Id()}, kind, &own, &other, time, normal});
}

void ContactBook::Report() {
    for (const Contact& contact : TurnPage()) Tell(contact, Change::Exit);
    ReportEnters();
    for (const Contact& contact : contacts_) {
        if (contact.stage == Stage::Entered) Tell(contact, Change::Stay);
    }
}

std::vector<ContactBook::Contact> ContactBook::TurnPage() {
    // Being stable, the sort leaves the first noted of several equal pairs in front, and that is
    // the one kept. The pairs (3, 7) and (7, 3) are two sides' views and both stay.
    std::ranges::stable_sort(noted_, {}, &Contact::ids);
    const auto same = [](const Contact& a, const Contact& b) { return a.ids == b.ids; };
    noted_.erase(std::unique(noted_.begin(), noted_.end(), same), noted_.end());

    std::vector<Contact> ended;
    for (const Contact& before : contacts_) {
        if (before.stage != Stage::Entered) continue;
        const auto now = std::ranges::lower_bound(noted_, before.ids, {}, &Contact::ids);
        // If a pair changed between trigger and collision, the old kind exits and the new one
        // enters.
        if (now != noted_.end() && now->ids == before.ids && now->kind == before.kind) {
            now->stage = Stage::Entered;
        } else {
            ended.push_back(before);
        }
    }
    // Done before any callback runs, so that a Forget from an exit callback already reaches the
    // new contacts.
    contacts_.swap(noted_);
    noted_.clear();
    return ended;
}

void ContactBook::ReportEnters() {
    // These pointers hold through the callbacks, because Note adds to the other list and Forget
    // changes only stages.
    std::vector<Contact*> arrivals;
    for (Contact& contact : contacts_) {
        if (contact.stage == Stage::New) arrivals.push_back(&contact);
    }
    std::ranges::stable_sort(arrivals, {}, &Contact::time);
    for (Contact* contact : arrivals) {
        // An earlier callback may have ended it: a bullet is gone after the first zombie.
        if (contact->stage != Stage::New) continue;
        // Set before the call, so that a Forget from within it finds the contact entered and tells
        // the exit.
        contact->stage = Stage::Entered;
        Tell(*contact, Change::Enter);
    }
}

void ContactBook::Forget(const Collider& collider) {
    for (Contact& contact : contacts_) {
        if (contact.ids.first != collider.Id() && contact.ids.second != collider.Id()) continue;
        // Marked as over before telling, so a nested Forget cannot tell the exit twice. A contact
        // whose enter was never told ends silently.
        if (std::exchange(contact.stage, Stage::Over) == Stage::Entered) Tell(contact, Change::Exit);
    }
}

void ContactBook::Tell(const Contact& contact, Change change) {
    const auto call = static_cast<size_t>(change);
    ForEachListener(*contact.own, contact.kind, [&](Component& listener) {
        // An exit may be told from within the call that hides a collider, where nothing must be started.
        if (change != Change::Exit) app_.GetWorld().StartPending();
        if (!listener.IsRunning() || !listener.Self().IsActive()) return;
        auto callback = [&] {
            if (contact.kind == Kind::Trigger) return (listener.*kTriggerCalls[call])(*contact.other);
            (listener.*kCollisionCalls[call])({*contact.other, contact.normal});
        };
        app_.Contain(callback, &listener);
    });
}

}  // namespace holdout
