#pragma once

#include "desktop/http/curl_http.h"
#include "desktop/http/sdl_picture_decoder.h"
#include "desktop/storage/sqlite_storage.h"
#include "desktop/store/file_game_services.h"
#include "desktop/system/installation.h"
#include "desktop/system/system_clock.h"
#include "desktop/tcp/tcp_transport.h"
#include "desktop/video/webp_decoder.h"
#include "engine/device/memory_device.h"

namespace holdout {

/// This machine as a device: its saves, settings, log, clock and network. What needs a window or
/// loudspeakers is a stand-in until a program that has them puts them in.
class DesktopDevice {
public:
    /// Fails on a mistake in the settings.
    explicit DesktopDevice(const Options& options);

    Device AsDevice();
    const Folders& GetFolders() const { return folders_; }
    const LogSink& Sink() const { return sink_; }
    const Log& GetLog() const { return log_; }

private:
    Folders folders_;
    LogSink sink_;
    Log log_;
    Settings settings_;
    DeviceFacts facts_;
    SqliteStorage storage_;
    SystemClock clock_;
    TcpTransport transport_;
    CurlHttp http_;
    SdlPictureDecoder pictures_;
    FileGameServices game_services_;
    WebpDecoder video_;
    MemoryDevice stand_ins_;
};

}  // namespace holdout
