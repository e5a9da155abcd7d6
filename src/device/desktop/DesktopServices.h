#pragma once

#include "device/desktop/DesktopContext.h"

namespace Zelvo::Devices {

/// An identifier that is drawn once and kept in the device's folder, with this computer's name and locale.
class DesktopIdentity final : public Identity {
public:
    explicit DesktopIdentity(DesktopContext& context) : _context(context) {}

    std::string UniqueId() override;
    std::string AndroidId() override { return UniqueId().substr(0, 16); }
    std::string DeviceName() override;
    std::string Language() override;
    int SdkLevel() override { return _context.script.sdkLevel; }

private:
    DesktopContext& _context;
};

/// The shared folders, all inside the device's.
class DesktopStorage final : public Storage {
public:
    explicit DesktopStorage(DesktopContext& context) : _context(context) {}

    std::string DownloadsFolder() override;
    std::string LocalApplicationDataFolder() override { return Folder("Windows/AppData/Local"); }
    std::string ProgramFilesX86Folder() override { return Folder("Windows/Program Files (x86)"); }
    std::string Resolve(const std::string& androidPath) override;

private:
    std::string Folder(std::string_view relativePath) const;

    DesktopContext& _context;
};

/// This computer's adapters. Loopback counts as a network, since the servers may be on it.
class DesktopConnectivity final : public Connectivity {
public:
    explicit DesktopConnectivity(DesktopContext& context) : _context(context) {}

    bool HasActivity() override { return Reaches(MissingLink::Activity); }
    bool HasManager() override { return Reaches(MissingLink::Manager); }
    bool HasActiveNetwork() override;
    std::optional<NetworkCapabilities> ActiveCapabilities() override;
    std::vector<NetworkInterface> Interfaces() override;

private:
    bool Reaches(MissingLink link);

    DesktopContext& _context;
};

/// A user who answers as the script says.
class DesktopPermissions final : public Permissions {
public:
    explicit DesktopPermissions(DesktopContext& context) : _context(context) {}

    bool IsGranted(const std::string& permission) override;
    void Request(const std::vector<std::string>& permissions, AnswerHandler onAnswer) override;
    bool IsExternalStorageManager() override;

private:
    DesktopContext& _context;
};

/// A copy buffer in memory: what is copied may be a password, so it never reaches the disk.
class DesktopClipboard final : public Clipboard {
public:
    std::string Text() override { return _text; }
    void SetText(std::string text) override { _text = std::move(text); }

private:
    std::string _text;
};

/// Keeps the state of a keyboard that is not drawn, as a desktop has keys of its own.
class DesktopKeyboard final : public SystemKeyboard {
public:
    explicit DesktopKeyboard(DesktopContext& context) : _context(context) {}

    std::shared_ptr<KeyboardHandle> Open(std::string text) override;

private:
    DesktopContext& _context;
};

/// Hands addresses to this computer's browser, which outlives the application.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(DesktopContext& context) : _context(context) {}

    void Open(const std::string& address) override;

private:
    DesktopContext& _context;
};

} // namespace Zelvo::Devices
