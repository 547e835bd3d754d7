#pragma once

#include <string>
#include <string_view>

namespace Vemor::VemorLib::Editor {

/// Builds the source text of a class of string constants, line by line.
class ClassGenerator {
public:
    ClassGenerator(std::string_view className, bool isStatic);

    /// Puts a using line above all the text so far.
    void Use(std::string_view libName = "Engine");

    void WriteLine(std::string_view line = {});

    /// The value is not escaped.
    void DefineConstString(std::string_view variableName, std::string_view variableValue);

    void OpenCurlyBrackets();
    void CloseCurlyBrackets();

    /// The finished text. The generator itself stays open.
    std::string CloseClass() const;

private:
    std::string code;
    int intendNumber = 1; // tabs ahead of each line; negative counts as none
};

} // namespace Vemor::VemorLib::Editor
