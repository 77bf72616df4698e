/*
 * Checks web addresses and passes them to a replaceable global opener. The desktop one validates,
 * spawns a program and leaves the waiting to a detached thread, so Open returns without knowing
 * whether a page appeared. The recording one does no validation and either stores the address or
 * fails with a preset message.
 */
#include "engine/services/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {
namespace {

std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> current = std::make_unique<SilentUrlOpener>();
    return current;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view address) {
    size_t scheme = 0;
    if (StartsWithNoCase(address, "https://")) scheme = 8;
    else if (StartsWithNoCase(address, "http://")) scheme = 7;
    else return false;
    if (address.size() == scheme) return false;
    for (char ch : address) {
        // Unsigned, so UTF-8 bytes of 0x80 and up do not turn negative and count as control
        // characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

UrlOpener& UrlOpener::Current() { return *Slot(); }

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    Slot() = opener ? std::move(opener) : std::make_unique<SilentUrlOpener>();
}

bool DesktopUrlOpener::Open(const std::string& address, std::string& error) {
    if (!IsWebAddress(address)) {
        error = "not a web address";
        return false;
    }
    // argv needs writable char pointers, hence copies that live through the spawn call.
    std::string program = programName;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        // posix_spawnp returns the error number itself, so rc rather than errno gives the reason.
        error = std::string("could not start ") + programName + ": " + std::strerror(rc);
        return false;
    }
    // The opener hands the page to the browser and exits; reap it off the frame loop.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; stopping then would leave the child unreaped.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

bool RecordingUrlOpener::Open(const std::string& address, std::string& error) {
    if (!failWith.empty()) {
        error = failWith;
        return false;
    }
    opened.push_back(address);
    return true;
}

}  // namespace engine
