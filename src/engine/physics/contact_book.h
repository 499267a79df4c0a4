#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace holdout {

/// Remembers which colliders touch, and tells the components when that begins, goes on and ends.
/// A contact is one side's view: where both sides listen there are two.
class ContactBook {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactBook(App& app) : app_(app) {}

    /// Whether any component would be told of this collider's contacts.
    static bool Listens(Collider& collider, Kind kind);

    /// Notes a contact of the running step. `time` is the share of the step that passed before it.
    void Note(Kind kind, Collider& own, Collider& other, float time, Vec3 normal);
    /// Ends the step: reports exits, then enters in the order of their times, then stays.
    void Report();
    /// Ends a collider's contacts now.
    void Forget(const Collider& collider);

private:
    enum class Change { Enter, Stay, Exit };
    enum class Stage { New, Entered, Over };

    struct Contact {
        std::pair<uint64_t, uint64_t> ids;
        Kind kind;
        Collider* own;  ///< Like `other`, it may dangle once the contact is over.
        Collider* other;
        float time;
        Vec3 normal;
        Stage stage = Stage::New;
    };

    /// Makes the noted contacts the current ones, and returns those that ended.
    std::vector<Contact> TurnPage();
    void ReportEnters();
    void Tell(const Contact& contact, Change change);

    App& app_;
    std::vector<Contact> contacts_;  ///< By ids.
    std::vector<Contact> noted_;
};

}  // namespace holdout
