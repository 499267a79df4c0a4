#pragma once

namespace holdout {

class App;
class HeroScr;
struct PetSpellMessage;

/// A pet's ability runs on every device of the room: on its player's from the button, on the others from a message.
class PetAbilities {
public:
    explicit PetAbilities(App& app) : app_(app) {}

    /// The local hero uses its pet, whether or not the ability is ready.
    void Use(HeroScr& hero) const;
    /// Another player has. Nothing happens unless that player's hero has this very pet.
    void GetPetSpell(const PetSpellMessage& use, int sender) const;

private:
    App& app_;
};

}  // namespace holdout
