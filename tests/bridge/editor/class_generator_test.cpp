#include "bridge/editor/class_generator.h"

#include <gtest/gtest.h>

namespace Vemor::VemorLib::Editor {
namespace {

TEST(ClassGeneratorTest, WritesAClassOfConstants) {
    ClassGenerator generator("Tags", true);
    EXPECT_EQ(generator.CloseClass(), "public static class Tags\n{\n\n}\n");

    generator.Use("System");
    generator.DefineConstString("Player", "Pla\"yer");
    generator.OpenCurlyBrackets();
    generator.WriteLine();
    generator.CloseCurlyBrackets();
    generator.Use();

    EXPECT_EQ(generator.CloseClass(), "using Engine;\n"
                                      "using System;\n"
                                      "public static class Tags\n"
                                      "{\n"
                                      "\tpublic const string Player = \"Pla\"yer\";\n"
                                      "\t{\n"
                                      "\t\t\n"
                                      "\t}\n"
                                      "\n"
                                      "}\n");
}

TEST(ClassGeneratorTest, ANegativeDepthWritesNoTabs) {
    ClassGenerator generator("A", false);
    generator.CloseCurlyBrackets();
    generator.CloseCurlyBrackets();
    generator.OpenCurlyBrackets();
    generator.WriteLine("x");

    EXPECT_EQ(generator.CloseClass(), "public class A\n{\n}\n}\n{\nx\n\n}\n");
}

} // namespace

} // namespace Vemor::VemorLib::Editor
