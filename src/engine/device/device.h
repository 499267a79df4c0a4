#pragma once

#include "engine/device/device_facts.h"
#include "engine/device/settings.h"

namespace holdout {

class Audio;
class Clipboard;
class GameServices;
class Http;
class LinkOpener;
class PictureDecoder;
class PreferenceStorage;
class Transport;
class VideoDecoder;
class WallClock;

/// Everything that a game is given from outside. What it points at must outlive the game.
/// Start from `MemoryDevice::AsDevice`, which fills every place, and put in what is real.
struct Device {
    Settings settings;
    DeviceFacts facts;
    PreferenceStorage* storage = nullptr;
    Audio* audio = nullptr;
    Clipboard* clipboard = nullptr;
    LinkOpener* links = nullptr;
    WallClock* wall_clock = nullptr;
    Http* http = nullptr;
    Transport* transport = nullptr;
    GameServices* game_services = nullptr;
    PictureDecoder* pictures = nullptr;
    VideoDecoder* video = nullptr;  ///< May stay empty: the menus then keep their still backdrop.
};

}  // namespace holdout
