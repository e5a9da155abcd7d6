#pragma once

// What every platform offers in some form.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Zelvo::Devices {

/// Which machine this is. Any thread.
class Identity {
public:
    virtual ~Identity() = default;
    /// The same for every application of a device, and across runs.
    virtual std::string UniqueId() = 0;
    /// The secure setting "android_id".
    virtual std::string AndroidId() = 0;
    virtual std::string DeviceName() = 0;
    /// The ISO 639-1 code of the current culture.
    virtual std::string Language() = 0;
    /// Android's API level.
    virtual int SdkLevel() = 0;
};

/// The folders that applications share. Each exists, and has no trailing slash. Any thread.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::string DownloadsFolder() = 0;
    virtual std::string LocalApplicationDataFolder() = 0;
    virtual std::string ProgramFilesX86Folder() = 0;
    /// Where a path under "/storage/emulated/0" lies on this device. Any other path stays as it is.
    virtual std::string Resolve(const std::string& androidPath) = 0;
};

/// What Android knows of one network, by Android's numbers.
struct NetworkCapabilities {
    static constexpr int Internet = 12, Validated = 16;
    static constexpr int Wifi = 1, Ethernet = 3;

    bool HasCapability(int capability) const { return capabilities.contains(capability); }
    bool HasTransport(int transport) const { return transports.contains(transport); }

    std::set<int> capabilities, transports;
};

/// A network adapter, as a desktop system lists it.
struct NetworkInterface {
    std::string name;
    bool isUp = false;
    bool isLoopback = false;
    bool isTunnel = false;
};

/// Whether there is a network. Android answers along a chain of which any link may be missing: the activity, its
/// connectivity manager, the active network, that network's capabilities.
class Connectivity {
public:
    static constexpr std::string_view ServiceName = "connectivity";

    virtual ~Connectivity() = default;
    virtual bool HasActivity() = 0;
    virtual bool HasManager() = 0;
    virtual bool HasActiveNetwork() = 0;
    virtual std::optional<NetworkCapabilities> ActiveCapabilities() = 0;

    virtual std::vector<NetworkInterface> Interfaces() = 0;
};

/// The system's copy buffer.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() = 0;
    virtual void SetText(std::string text) = 0;
};

/// One showing of the system's keyboard.
struct KeyboardHandle {
    std::string text;
    bool isVisible = true;
};

/// The system's touch-screen keyboard.
class SystemKeyboard {
public:
    virtual ~SystemKeyboard() = default;
    /// With the default layout. Hides the one that was open.
    virtual std::shared_ptr<KeyboardHandle> Open(std::string text) = 0;
};

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;
    /// The address is one argument; no shell sees it. Throws for one that is empty or reads as an option.
    virtual void Open(const std::string& address) = 0;
};

} // namespace Zelvo::Devices
