#pragma once
// Opens web pages in the device's browser. Only plain web addresses are
// ever handed on: IsWebAddress accepts a non-empty http:// or https://
// address with something after the scheme and no control characters, and
// the desktop opener starts the system's opener program directly with the
// address as its one argument, never through a shell. Current() is the one
// in use: the front end installs the desktop one at start; until then, and
// in tests that install none, a silent one that opens nothing.
// RecordingUrlOpener keeps every address for tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens `address`. False, with the reason in `error`, when it could not.
    virtual bool Open(const std::string& address, std::string& error) = 0;

    // A non-empty http or https address (scheme in any case) with a rest,
    // and no control characters anywhere.
    static bool IsWebAddress(std::string_view address);

    static UrlOpener& Current();
    // Takes over `opener` (null puts the silent one back).
    static void Install(std::unique_ptr<UrlOpener> opener);
};

// Opens nothing and reports success: headless runs and tests.
class SilentUrlOpener : public UrlOpener {
public:
    bool Open(const std::string&, std::string&) override { return true; }
};

// The desktop's opener ("xdg-open" by default), started without a shell
// and reaped in the background. Refuses anything IsWebAddress refuses.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : programName(std::move(program)) {}
    bool Open(const std::string& address, std::string& error) override;

private:
    std::string programName;
};

// Keeps every address. failWith set: each open fails with that message.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    std::string failWith;

    bool Open(const std::string& address, std::string& error) override;
};

}  // namespace engine
