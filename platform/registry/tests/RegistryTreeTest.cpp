#include "platform/registry/RegistryTree.h"

#include <gtest/gtest.h>

TEST(RegistryTree, AnyBytesSurviveTheTextForm) {
    RegistryTree tree;
    tree[""]["root value"] = {4, std::string("\x01\x00\x00\x00", 4)};
    tree["Software\\With Space\\100%"][""] = {1, std::string("a\nb\0c %41", 9)};
    tree["Software\\With Space\\100%"]["new\nline"] = {11, ""};
    tree["Software\\Empty"];
    tree["Software\\Bytes"]["all"] = {3, [] {
                                          std::string all;
                                          for (int b = 0; b < 256; ++b) {
                                              all += static_cast<char>(b);
                                          }
                                          return all;
                                      }()};
    EXPECT_EQ(parseRegistry(serializeRegistry(tree)), tree);
}

TEST(RegistryTree, KeysAndNamesIgnoreAsciiCase) {
    RegistryTree tree;
    tree["Software\\Zelvo"]["Language"] = {4, "1"};
    EXPECT_TRUE(tree.contains("SOFTWARE\\zelvo"));
    EXPECT_TRUE(tree["software\\ZELVO"].contains("language"));
}

TEST(RegistryTree, CorruptedTextThrows) {
    const std::string header = "ombrel2suite-registry 1\n";
    for (const std::string& text : std::vector<std::string>{
             "",
             "other header\n",
             header + "value :a 4 00\n",            // value before any key
             header + "key :a\nvalue :a 4 0\n",      // odd hex length
             header + "key :a\nvalue :a 4 zz\n",     // not hex
             header + "key :a\nvalue :a x4 00\n",    // type not a number
             header + "key :a\nvalue :a 99999999999 00\n",
             header + "key :a%4\n",                  // cut escape
             header + "key a\n",                     // missing marker
             header + "key :a extra\n",
             header + "unknown line\n"}) {
        EXPECT_THROW(parseRegistry(text), std::runtime_error) << text;
    }
}
