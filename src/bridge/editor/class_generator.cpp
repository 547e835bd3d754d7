/*
 * Assembles the source text of a class in one string. The constructor opens the class, Use
 * prepends to the text and WriteLine appends to it, while CloseClass adds the last brace to a
 * copy.
 */
#include "bridge/editor/class_generator.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vemor::VemorLib::Editor {

ClassGenerator::ClassGenerator(std::string_view className, bool isStatic)
    : code(fmt::format("public {}class {}\n{{\n", isStatic ? "static " : "", className)) {}

void ClassGenerator::Use(std::string_view libName) {
    code = fmt::format("using {};\n{}", libName, code);
}

void ClassGenerator::WriteLine(std::string_view line) {
    // A negative count would turn into a huge unsigned one in append, hence the floor of 0.
    code.append(std::max(intendNumber, 0), '\t').append(line).push_back('\n');
}

void ClassGenerator::DefineConstString(std::string_view variableName,
                                       std::string_view variableValue) {
    WriteLine(fmt::format("public const string {} = \"{}\";", variableName, variableValue));
}

void ClassGenerator::OpenCurlyBrackets() {
    WriteLine("{");
    ++intendNumber;
}

void ClassGenerator::CloseCurlyBrackets() {
    // Lowered first, so that the brackets line up: from 1, both get one tab and the lines between
    // them two.
    --intendNumber;
    WriteLine("}");
}

std::string ClassGenerator::CloseClass() const {
    return code + "\n}\n";
}

} // namespace Vemor::VemorLib::Editor
