#pragma once

#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <string_view>

namespace Testing {

/// An authored value that a load must refuse, and words that the refusal must hold.
struct Refusal {
    enum class File {
        Scene,    ///< on an object of "scenes/wrong.json"
        Template, ///< in a template of its own, "templates/wrongN.json", which that scene places
    };

    File file;
    std::string_view component; // its type
    std::string_view field;
    std::string_view value; // JSON
    std::string_view reason;
};

/// Writes the value into its file, loads the scene, and expects the one error of the load to start
/// with the file and the component's place in it, and to give the reason.
void ExpectRefused(const Refusal& refusal, const TempFolder& assets, LogCapture& log);

} // namespace Testing
