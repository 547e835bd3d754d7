#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

/// The program's log. Lines go to standard error unless a Redirect is alive, and either way with
/// their control characters escaped, but for tabs and line breaks. Any thread may write a line.
namespace Engine::Log {

/// Bytes to a line: a longer one loses its middle. A message may quote a file at length, even a
/// whole buffer of it, but a name that the file system takes fits whole, however it is escaped.
inline constexpr std::size_t MaxLineLength = 2000;

enum class Level { Info, Warning, Error };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Error lines written since the process started, redirected ones included.
int ErrorCount();

/// Receives every line for as long as it lives, from whichever thread writes it, one line at a
/// time. Redirects nest; the innermost one wins.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink sink;
    const Sink* outerSink = nullptr;
};

} // namespace Engine::Log
