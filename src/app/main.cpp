/*
 * Turns the outcome of a run into the exit status. Failure means that Run returned false, that a
 * run with --frames logged an error, or that an exception got this far; printing the help or the
 * version counts as success.
 */
#include "app/options.h"
#include "app/program.h"
#include "app/stop_signals.h"
#include "engine/core/log.h"

#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    try {
        const std::optional<App::Options> options = App::ParseOptions(argc, argv);
        if (!options) {
            return EXIT_SUCCESS;
        }
        // The Program is a temporary, destroyed at the end of this statement.
        const bool ran = App::Program(*options).Run();
        // Counted once the program has gone, since tearing a scene down can fail too.
        const bool failedCheck = options->frames && Engine::Log::ErrorCount() > 0;
        App::StopSignals::EndAsSignalled();
        return ran && !failedCheck ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        Engine::Log::Error(failure.what());
        return EXIT_FAILURE;
    }
}
