/*
 * Sends each log line to stderr and to the registered sinks, all held in one shared state. The
 * stderr switch and minimum level affect stderr only, so sinks receive every line. LogCapture
 * builds on this by registering a sink that stores lines for later searching.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrMinimum = LogLevel::Info;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only for a value outside the three enumerators.
    return "info";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.stderrEnabled && level >= s.stderrMinimum) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                     text.data());
    }
    if (s.sinks.empty()) return;
    LogLine line{level, std::string(text)};
    // A sink may remove itself while it runs: walk a copy.
    std::vector<SinkEntry> sinks = s.sinks;
    // Because this walks the copy, a sink removed by an earlier one during this line still
    // receives it.
    for (const SinkEntry& e : sinks) e.sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // newer sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

// An unknown id leaves the list as it was.
void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->id == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
void Log::SetMinimumStderrLevel(LogLevel level) { State().stderrMinimum = level; }

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor has to unregister it before the
    // object goes away.
    sinkId = Log::AddSink([this](const LogLine& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const LogLine& l : lines) {
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// Counts matching lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const LogLine& l : lines) {
        if (l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
