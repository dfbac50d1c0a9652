#pragma once
// Helpers shared by the writer's tests: saving to bytes, reading a page's content, fixing the
// date stamp.
#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/output_stream.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace pdf::test {

inline std::string SaveToString(TPdfDoc& doc) {
    std::string bytes;
    StringOutputStream out(bytes);
    doc.SaveToStream(out);
    return bytes;
}

inline std::string WrittenValue(const TPdfObject& object) {
    std::string bytes;
    {
        StringOutputStream out(bytes);
        Write(object, out);
        out.Flush();
    }
    return bytes;
}

// The message of what the call throws, or "no exception".
inline std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

// The object's own value, also for an indirect object.
inline std::string OwnValue(const TPdfObject& object) {
    std::string bytes;
    {
        StringOutputStream out(bytes);
        object.WriteValue(out);
        out.Flush();
    }
    return bytes;
}

// What the current page's content stream holds.
inline std::string Content(TPdfCanvas& canvas) {
    return canvas.ContentStream()->Data();
}

// Sets an environment variable for the lifetime of the object, restoring the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Set(value);
    }
    ~ScopedEnv() { Set(previous ? previous->c_str() : nullptr); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const char* value) {
#ifdef _WIN32
        _putenv_s(name.c_str(), value ? value : "");
#else
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
#endif
    }
    std::string name;
    std::optional<std::string> previous;
};

// What a command says on standard output and error, and its exit status: outside readers check
// what the writer wrote.
struct CommandResult {
    int status = -1;
    std::string output;
};

inline CommandResult RunCommand(const std::string& command) {
#ifdef _WIN32
    FILE* pipe = _popen((command + " 2>&1").c_str(), "r");
#else
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
#endif
    CommandResult result;
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, n);
#ifdef _WIN32
    result.status = _pclose(pipe);
#else
    result.status = pclose(pipe);
#endif
    return result;
}

} // namespace pdf::test
