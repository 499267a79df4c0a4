/*
 * Builds the machine's services on top of its folders and hands them out as one `Device`. The log
 * opens in the data folder before the settings, facts and storage are made, since these report to
 * it; the order of the members decides this.
 */
#include "desktop/desktop_device.h"

#include "desktop/system/log_file.h"

namespace holdout {

DesktopDevice::DesktopDevice(const Options& options)
    : folders_(Folders::For(options.data_dir)),
      sink_(OpenLogFile(folders_.data / "holdout.log")),
      log_(sink_),
      settings_(LoadSettings(folders_, options, log_)),
      facts_(LoadDeviceFacts(folders_, settings_, log_)),
      storage_(folders_.data / "preferences.db", log_),
      game_services_(settings_.platform_player_id, folders_.data / "saved_games") {}

Device DesktopDevice::AsDevice() {
    // The device points at members of this object, which must therefore outlive it.
    Device device = stand_ins_.AsDevice();
    device.settings = settings_;
    device.facts = facts_;
    device.storage = &storage_;
    device.wall_clock = &clock_;
    device.transport = &transport_;
    device.http = &http_;
    device.pictures = &pictures_;
    device.game_services = &game_services_;
    device.video = &video_;
    return device;
}

}  // namespace holdout
