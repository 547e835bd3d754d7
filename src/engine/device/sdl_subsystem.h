#pragma once

#include <SDL.h>

namespace Engine {

/// Keeps one part of SDL running for as long as it lives. Private to this folder.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag), running(SDL_InitSubSystem(flag) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    ~SdlSubsystem() {
        if (running) {
            SDL_QuitSubSystem(flag);
        }
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }

    bool IsRunning() const { return running; }

private:
    Uint32 flag;
    bool running;
};

} // namespace Engine
