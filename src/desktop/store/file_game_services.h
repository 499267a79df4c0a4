#pragma once

#include <filesystem>

#include "engine/device/store_services.h"

namespace holdout {

/// Stands in for a platform's game services. It signs in the player whom the settings name, and
/// fails when they name nobody; each player's saved games are files in one folder.
class FileGameServices final : public GameServices {
public:
    FileGameServices(std::string player_id, std::filesystem::path folder)
        : player_id_(std::move(player_id)), folder_(std::move(folder)) {}

    Asked<> SignIn() override;
    std::string PlayerId() const override { return is_signed_in_ ? player_id_ : std::string(); }
    Asked<> Open(const std::string& name) override;
    Asked<std::string> Read(const std::string& name) override;
    Asked<> Write(const std::string& name, const SavedGame& game) override;

private:
    std::filesystem::path FileOf(const std::string& name) const;

    std::string player_id_;
    std::filesystem::path folder_;
    bool is_signed_in_ = false;
};

}  // namespace holdout
