#pragma once

#include "game/abilities/pets/pet_script.h"

namespace holdout {

class Text;

/// A pet that does its deed by itself, again and again, until the match ends. Its player sees the countdown over it.
class TimerPet : public PetScript {
protected:
    /// In seconds, at least one.
    virtual float Period() const = 0;
    /// Runs on every device, while the owner lives.
    virtual void Act() = 0;

private:
    void Start() override;
    Routine CountDown();
    void Write(std::string countdown) const;

    Handle<Text> countdown_;
};

/// Lays coins.
class HenPetScript final : public TimerPet {
public:
    float timeDelay = 1;
    int coinsToGive = 0;

    static void Describe(Description<HenPetScript>& d);

private:
    float Period() const override { return timeDelay; }
    void Act() override;
};

/// Upgrades the barricade nearest to its owner.
class RobikPetScript final : public TimerPet {
public:
    float timeDelay = 1;
    float maxSqrtDistance = 0;  ///< Squared.

    static void Describe(Description<RobikPetScript>& d);

private:
    float Period() const override { return timeDelay; }
    void Act() override;
};

/// Brings ammunition for the weapon in hand.
class SheepPetScript final : public TimerPet {
public:
    float timeToGiveAmmo = 1;
    float ammoAmount = 0;  ///< A share of the full reserve.

    static void Describe(Description<SheepPetScript>& d);

private:
    float Period() const override { return timeToGiveAmmo; }
    void Act() override;
};

}  // namespace holdout
