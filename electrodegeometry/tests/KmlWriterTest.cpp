/*
 * Drives KmlWriter through its whole life: styles and names in a new document, folders and
 * placemarks added to its tree, then output as a string or a file. Simple cases compare the tree,
 * or a document parsed again by Boost, with literal values. Arbitrary bytes are judged from
 * outside instead, by xmllint for well-formedness and by Python for the expected text, with
 * strings passed to and from Python as one line of hex each. The icon base URL is static state
 * shared by all writers, so a test that changes it has to put s_base back, because freshDocument()
 * is built on that value.
 */
#include "electrodegeometry/KmlWriter.h"

#include "electrodegeometry/Quadrupole.h"
#include "electrodegeometry/XmlText.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <boost/property_tree/xml_parser.hpp>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;

// The trailing slash matters: iconStyle() appends "kml/" and the icon's file name without adding a
// separator in front.
const std::string s_base = "https://www.example.com/";

std::string iconStyle(const std::string& id, const std::string& icon) {
    return "<Style id=\"" + id + "\"><IconStyle><Icon><href>" + s_base + "kml/" + icon +
           "</href></Icon></IconStyle></Style>";
}

// Compared as one string, so the order of the styles, the attribute quoting and the absence of
// line breaks all count. It holds 13 Style elements, twelve with icons and then LineStyle; the
// child counts in later tests (14, 15, 16 and 17) start from that number.
std::string freshDocument() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><kml "
           "xmlns=\"http://www.opengis.net/kml/2.2\"><Document>" +
           iconStyle("ElectrodeAStyle", "ElectrodeAIcon.png") +
           iconStyle("ElectrodeBStyle", "ElectrodeBIcon.png") +
           iconStyle("ElectrodeMStyle", "ElectrodeMIcon.png") +
           iconStyle("ElectrodeNStyle", "ElectrodeNIcon.png") +
           iconStyle("GpsStyle", "GpsIcon.png") + iconStyle("CurrentStyle", "CurrentIcon.png") +
           iconStyle("TensionStyle", "TensionIcon.png") +
           iconStyle("ElectrodeAStyleDisabled", "A.png") +
           iconStyle("ElectrodeBStyleDisabled", "B.png") +
           iconStyle("ElectrodeMStyleDisabled", "M.png") +
           iconStyle("ElectrodeNStyleDisabled", "N.png") +
           iconStyle("NeutralStyle", "NeutralIcon.png") +
           "<Style "
           "id=\"LineStyle\"><LineStyle><color>fff000ff</color></LineStyle></Style></Document></"
           "kml>";
}

// read_xml throws on malformed input, so a broken document ends the calling test here with an
// exception instead of reaching its comparisons.
ptree readBack(const std::string& xml) {
    std::istringstream stream(xml);
    ptree tree;
    boost::property_tree::read_xml(stream, tree);
    return tree;
}

// Keeps document order and repeats, since a ptree stores its children as a sequence: two folders
// give "Folder" twice. The tests use this to check the order and number of elements, which a
// lookup by path can't show.
std::vector<std::string> childKeys(const ptree& node) {
    std::vector<std::string> keys;
    for (const auto& [key, child] : node) {
        keys.push_back(key);
    }
    return keys;
}

// The stream buffer iterator takes every character, whitespace included. A file that can't be
// opened yields an empty string, not an exception.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(KmlWriterTest, FreshDocumentIsOneLineWithTheSharedStyles) {
    const KmlWriter writer;
    EXPECT_EQ(writer.writeKml(), freshDocument());
}

TEST(KmlWriterTest, DocumentNameIsTheFirstChildWhenGiven) {
    KmlWriter unnamed;
    EXPECT_EQ(childKeys(unnamed.getKmlTree()).front(), "Style");
    KmlWriter named("Line 4");
    EXPECT_EQ(childKeys(named.getKmlTree()).front(), "name");
    EXPECT_EQ(named.getKmlTree().get<std::string>("name"), "Line 4");
    // 14 is the name plus the 13 styles of a new document.
    EXPECT_EQ(named.getKmlTree().size(), 14u);
}

TEST(KmlWriterTest, StyleUrls) {
    EXPECT_EQ(KmlWriter::getAStyleName(), "#ElectrodeAStyle");
    EXPECT_EQ(KmlWriter::getBStyleName(), "#ElectrodeBStyle");
    EXPECT_EQ(KmlWriter::getMStyleName(), "#ElectrodeMStyle");
    EXPECT_EQ(KmlWriter::getNStyleName(), "#ElectrodeNStyle");
    EXPECT_EQ(KmlWriter::getGpsStyleName(), "#GpsStyle");
    EXPECT_EQ(KmlWriter::getCurrentStyleName(), "#CurrentStyle");
    EXPECT_EQ(KmlWriter::getTensionStyleName(), "#TensionStyle");
    EXPECT_EQ(KmlWriter::getNeutralStyleName(), "#NeutralStyle");
    EXPECT_EQ(KmlWriter::getLineStyleName(), "#LineStyle");
    EXPECT_EQ(KmlWriter::getStyleName(ElectrodeName::M), "#ElectrodeMStyle");
    EXPECT_EQ(KmlWriter::getStyleDisabledName(ElectrodeName::B), "#ElectrodeBStyleDisabled");
    // Both lookups are static functions of the same signature, so one loop covers them. The value
    // 4 is the first one past N, whose index is 3; it must raise out_of_range with exactly this
    // message and not read beyond a table of four names.
    for (const auto lookup : {&KmlWriter::getStyleName, &KmlWriter::getStyleDisabledName}) {
        try {
            lookup(static_cast<ElectrodeName>(4));
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid array<T, N> subscript");
        }
    }
}

TEST(KmlWriterTest, IconBaseUrlIsASetting) {
    KmlWriter::setIconBaseUrl("https://maps.example.org/static/");
    const KmlWriter writer;
    // Restored after the writer is built but before it writes. The output must still carry the
    // other base, which shows that a writer takes the URL when it is constructed. Restoring this
    // early also keeps the setting from leaking into other tests if a later step fails.
    KmlWriter::setIconBaseUrl(s_base);
    const ptree tree = readBack(writer.writeKml());
    // An unnamed document has no name element in front, so begin() is the first Style, the one for
    // electrode A.
    EXPECT_EQ(
        tree.get_child("kml.Document").begin()->second.get<std::string>("IconStyle.Icon.href"),
        "https://maps.example.org/static/kml/ElectrodeAIcon.png");
}

TEST(KmlWriterTest, FoldersFollowTheStyles) {
    KmlWriter writer;
    // The returned reference points into the writer's own tree, so what is added to it becomes
    // part of the document. The second call with the same name must make another folder and not
    // reuse the first.
    writer.getNewFolder("Electrodes").add("visibility", 0);
    writer.getNewFolder("Electrodes");
    const std::vector<std::string> keys =
        childKeys(readBack(writer.writeKml()).get_child("kml.Document"));
    // 13 styles at indexes 0 to 12, then the two folders at 13 and 14. The assertion is fatal
    // because the next lines index the vector directly.
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys[12], "Style");
    EXPECT_EQ(keys[13], "Folder");
    EXPECT_EQ(keys[14], "Folder");
    // With two children of that key the lookup finds the first one, which is the folder that was
    // given a visibility.
    const ptree& folder = writer.getKmlTree().get_child("Folder");
    EXPECT_EQ(childKeys(folder), (std::vector<std::string>{"name", "visibility"}));
}

TEST(KmlWriterTest, PathPlacemarks) {
    ptree tree;
    // An empty name leaves out the name element altogether, while an empty list of points still
    // gives a LineString whose coordinates are a single line break.
    KmlWriter::putPath(tree, {}, "");
    // Points are built as latitude, longitude, altitude, depth, but KML wants longitude first and
    // one height. The first vertex therefore becomes 2.25,48.5,99, where 99 is 100 less the depth
    // of 1.
    KmlWriter::putPath(tree,
                       {GeographicPoint(48.5, 2.25, 100.0, 1.0),
                        GeographicPoint(-33.123456789012, 151.987654321098, 0.0, 0.0)},
                       "line");
    auto placemark = tree.begin();
    EXPECT_EQ(childKeys(placemark->second), (std::vector<std::string>{"styleUrl", "LineString"}));
    EXPECT_EQ(placemark->second.get<std::string>("LineString.coordinates"), "\n");
    ++placemark;
    EXPECT_EQ(childKeys(placemark->second),
              (std::vector<std::string>{"styleUrl", "name", "LineString"}));
    EXPECT_EQ(placemark->second.get<std::string>("styleUrl"), "#LineStyle");
    const ptree& line = placemark->second.get_child("LineString");
    EXPECT_EQ(childKeys(line),
              (std::vector<std::string>{"extrude", "tessellate", "altitudeMode", "coordinates"}));
    EXPECT_EQ(line.get<std::string>("extrude"), "1");
    EXPECT_EQ(line.get<std::string>("tessellate"), "1");
    EXPECT_EQ(line.get<std::string>("altitudeMode"), "clampToGround");
    // Vertices keep far more than the 6 significant digits of a plain stream.
    EXPECT_EQ(line.get<std::string>("coordinates"),
              "\n2.25,48.5,99\n151.987654321098,-33.123456789012,0\n");
}

// Guards against copies that still refer to the tree of the writer they came from: a folder added
// to the copy would then turn up in the original, or in a tree that is already gone. Copy
// construction, assignment and move are each followed by an append to exercise this.
TEST(KmlWriterTest, CopiesAppendToTheirOwnDocument) {
    KmlWriter original("first");
    const std::string before = original.writeKml();
    KmlWriter copy(original);
    copy.getNewFolder("copy only");
    EXPECT_EQ(original.writeKml(), before);
    EXPECT_NE(copy.writeKml(), before);

    KmlWriter assigned;
    assigned = copy;
    assigned.getNewFolder("assigned only");
    // The name, 13 styles and the "copy only" folder make 15. The assigned writer starts from
    // those and adds one for 16, and the moved one adds another for 17.
    EXPECT_EQ(childKeys(copy.getKmlTree()).size(), 15u);
    EXPECT_EQ(childKeys(assigned.getKmlTree()).size(), 16u);

    KmlWriter moved(std::move(assigned));
    moved.getNewFolder("moved");
    EXPECT_EQ(childKeys(moved.getKmlTree()).size(), 17u);
}

// The 10.0 and 0.5 reach the placemark as one height, 10.0 - 0.5 = 9.5, which the quadrupole test
// checks in the coordinates.
std::shared_ptr<Electrode> electrodeAt(unsigned number, double latitude, double longitude) {
    return std::make_shared<Electrode>(number, latitude, longitude, 10.0, 0.5,
                                       GeoSpec(GeoSpec::CoordType::LatLong, true),
                                       GeographicPoint());
}

TEST(KmlWriterTest, QuadrupolePlacemarks) {
    const Quadrupole quadrupole(electrodeAt(12, 45.0, 3.0), electrodeAt(13, 45.001, 3.0),
                                electrodeAt(1, 45.0, 3.001), electrodeAt(2, 45.001, 3.001));
    KmlWriter writer;
    // The two flags set visibility by pair: true applies to A and B, false to M and N, hence the
    // expected 1, 1, 0, 0. The ampersand in the folder name must survive escaping and parsing.
    quadrupole.getPlacemarks(writer.getKmlTree(), "Q 1 & 2", true, false);
    const ptree document = readBack(writer.writeKml()).get_child("kml.Document");
    const ptree& folder = document.get_child("Folder");
    EXPECT_EQ(folder.get<std::string>("name"), "Q 1 & 2");
    std::vector<std::string> names;
    std::vector<std::string> styles;
    std::vector<std::string> visibility;
    // The folder also holds its own name element, so children with other keys are skipped. The
    // three lists grow in step, and index k in each of them describes the same electrode.
    for (const auto& [key, placemark] : folder) {
        if (key == "Placemark") {
            names.push_back(placemark.get<std::string>("name"));
            styles.push_back(placemark.get<std::string>("styleUrl"));
            visibility.push_back(placemark.get<std::string>("visibility"));
        }
    }
    // The literals are split after the degree sign because a hex escape takes in all hex digits
    // that follow: "\xB012" would be read as one oversized character.
    EXPECT_EQ(names, (std::vector<std::string>{"n\xC2\xB0"
                                               "12",
                                               "n\xC2\xB0"
                                               "13",
                                               "n\xC2\xB0"
                                               "1",
                                               "n\xC2\xB0"
                                               "2"}));
    EXPECT_EQ(styles, (std::vector<std::string>{"#ElectrodeAStyle", "#ElectrodeBStyle",
                                                "#ElectrodeMStyle", "#ElectrodeNStyle"}));
    EXPECT_EQ(visibility, (std::vector<std::string>{"1", "1", "0", "0"}));
    EXPECT_EQ(folder.begin()->first, "name");
    // The first child is the folder's name, so the next one is the placemark of electrode A. Point
    // placemarks write 12 fixed decimals, unlike path vertices, which drop trailing zeros.
    EXPECT_EQ(std::next(folder.begin())->second.get<std::string>("Point.coordinates"),
              "3.000000000000,45.000000000000,9.500000000000");
}

// A document with every kind of content, names holding XML's special
// characters included.
KmlWriter fullDocument() {
    KmlWriter writer("Survey <A&B> \"north\"");
    ptree& folder = writer.getNewFolder("M & N < 5 > 3 \"quoted\"");
    // The height comes out as 35.25 - 0.25 = 35, which expectFullDocument() looks for. The point
    // goes into the folder while the path below goes straight under the document, so that each can
    // be found by its own path.
    GeographicPoint(48.123456789012, -1.987654321098, 35.25, 0.25)
        .getPlacemark(folder, "GPS \"1\" & <2>", KmlWriter::getGpsStyleName(), true);
    KmlWriter::putPath(writer.getKmlTree(),
                       {GeographicPoint(48.5, 2.25, 100.0, 1.0),
                        GeographicPoint(48.123456789012, 2.987654321098, 0.0, 0.0)},
                       "path & more");
    return writer;
}

// Mirrors fullDocument() value by value, so the two have to change together. The names are
// compared in unescaped form, since the parser has already turned the entities back into
// characters.
void expectFullDocument(const ptree& tree) {
    const ptree& document = tree.get_child("kml.Document");
    EXPECT_EQ(tree.get<std::string>("kml.<xmlattr>.xmlns"), "http://www.opengis.net/kml/2.2");
    EXPECT_EQ(document.get<std::string>("name"), "Survey <A&B> \"north\"");
    const ptree& folder = document.get_child("Folder");
    EXPECT_EQ(folder.get<std::string>("name"), "M & N < 5 > 3 \"quoted\"");
    EXPECT_EQ(folder.get<std::string>("Placemark.name"), "GPS \"1\" & <2>");
    EXPECT_EQ(folder.get<std::string>("Placemark.Point.coordinates"),
              "-1.987654321098,48.123456789012,35.000000000000");
    EXPECT_EQ(document.get<std::string>("Placemark.name"), "path & more");
    EXPECT_EQ(document.get<std::string>("Placemark.LineString.coordinates"),
              "\n2.25,48.5,99\n2.987654321098,48.123456789012,0\n");
}

// The "-" makes xmllint read the document from standard input, and a non-zero exit code means that
// it could not parse it. It serves as a second opinion, because a reader and a writer from the
// same library could agree on a mistake.
TEST(KmlWriterTest, StringFormReadsBackIntact) {
    const std::string xml = fullDocument().writeKml();
    expectFullDocument(readBack(xml));
    const testsupport::ProgramOutput lint =
        testsupport::runProgram({"xmllint", "--noout", "-"}, xml);
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
}

TEST(KmlWriterTest, FileFormIsIndentedWellFormedAndReadsBackIntact) {
    const testsupport::TemporaryDirectory folder;
    const std::filesystem::path path = folder.path() / "survey.kml";
    // The temporary stream closes at the end of the statement, so the filler is in the file before
    // the writer opens it. It is far longer than the KML; without truncation, the leftover bytes
    // after the root element would make xmllint fail.
    std::ofstream(path) << std::string(100000, 'x'); // an existing file is replaced
    fullDocument().writeKml(path.string());

    const testsupport::ProgramOutput lint =
        testsupport::runProgram({"xmllint", "--noout", path.string()});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    ptree tree;
    // Indentation only adds whitespace to elements that contain other elements. The leaf texts are
    // unchanged, so the checks for the string form apply here too.
    boost::property_tree::read_xml(path.string(), tree);
    expectFullDocument(tree);

    // Reading the raw lines pins what a parser hides: the declaration on a line of its own, four
    // spaces per level, and quotes in text written as entities.
    std::istringstream lines(readFile(path));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    std::getline(lines, line);
    EXPECT_EQ(line, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
    std::getline(lines, line);
    EXPECT_EQ(line, "    <Document>");
    std::getline(lines, line);
    EXPECT_EQ(line, "        <name>Survey &lt;A&amp;B&gt; &quot;north&quot;</name>");
}

// Uses message(), which is the bare reason, whereas what() also includes the file name and would
// differ for each path. An exception of another type isn't caught here and fails the test.
void expectWriteError(const std::string& path) {
    try {
        KmlWriter().writeKml(path);
        ADD_FAILURE() << "no exception for " << path;
    } catch (const boost::property_tree::xml_parser_error& error) {
        EXPECT_EQ(error.message(), "write error") << path;
    }
}

// Names as recorders and users type them, and bytes that are no text at all.
struct HostileText {
    // Labels the entry in failure output and also becomes part of the test's name, so it must stay
    // unique once everything but letters and digits has turned into underscores.
    std::string what;
    // Raw bytes with their own length, since they may include NUL. An entry built from a plain
    // literal would stop at the first NUL, which is why the one that has it gives its size of 3.
    std::string bytes;
};

const std::vector<HostileText> s_hostile_texts = {
    {"plain UTF-8", "Ligne 1 n\xC2\xB0"
                    "3"},
    {"markup characters", "<A&B> \"q\" 'a' ]]>"},
    {"NUL", std::string("a\0b", 3)},
    {"C0 controls", "\x01\x08\x0B\x0C\x0E\x1F"},
    {"tab, LF and CR", "tab\there\nline\rcr\r\nend"},
    {"DEL and C1 controls", "\x7F\xC2\x85\xC2\x9F"},
    {"U+FFFE and U+FFFF", "\xEF\xBF\xBE\xEF\xBF\xBF"},
    {"U+FFFD", "\xEF\xBF\xBD"},
    {"lone high surrogate", "\xED\xA0\x80"},
    {"lone low surrogate", "\xED\xBF\xBF"},
    {"surrogate pair as CESU-8", "\xED\xA0\xBD\xED\xB2\xA9"},
    {"stray continuation bytes", "\x80\xBF"},
    {"truncated at the end", "ab\xE2\x82"},
    {"truncated before ASCII", "\xE2\x82x"},
    {"overlong two bytes", "\xC0\xAF"},
    {"overlong three bytes", "\xE0\x80\xAF"},
    {"overlong four bytes", "\xF0\x80\x80\xAF"},
    {"above U+10FFFF", "\xF4\x90\x80\x80"},
    {"F5 lead byte", "\xF5\x80\x80\x80"},
    {"FE and FF", "\xFE\xFF"},
    {"Latin-1", "caf\xE9"},
    {"four-byte characters", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
    {"only spaces", "   "},
};

// GoogleTest finds this overload by argument lookup and prints the label with it; otherwise it
// would dump the bytes of the struct.
void PrintTo(const HostileText& text, std::ostream* stream) {
    *stream << text.what;
}

std::string toHex(const std::string& bytes) {
    static constexpr char s_digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // char may be signed, and a byte such as 0xE9 would then be negative and index in front of
        // the digits. The cast makes it 233, giving "e" and then "9".
        hex += s_digits[static_cast<unsigned char>(c) >> 4U];
        hex += s_digits[static_cast<unsigned char>(c) & 0xFU];
    }
    return hex;
}

// Undoes toHex() for each line, so "6162" becomes "ab". An empty line gives an empty text instead
// of being skipped, which keeps results aligned with their inputs; an odd last character is
// ignored.
std::vector<std::string> hexLines(const std::string& output) {
    std::vector<std::string> texts;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::string bytes;
        for (std::size_t k = 0; k + 1 < line.size(); k += 2) {
            bytes += static_cast<char>(std::stoi(line.substr(k, 2), nullptr, 16));
        }
        texts.push_back(bytes);
    }
    return texts;
}

// Python's model: bytes decoded as UTF-8 with U+FFFD for each maximal
// ill-formed part, then every character XML 1.0 forbids replaced by U+FFFD.
std::vector<std::string> pythonXmlTexts(const std::vector<std::string>& texts) {
    std::string input;
    for (const std::string& text : texts) {
        // Hex keeps line breaks and NUL bytes inside a text from being taken for the separator.
        // Since each text ends its line, the script drops the empty piece after the last break and
        // prints exactly one line per text.
        input += toHex(text) + '\n';
    }
    return hexLines(testsupport::runPython(
        R"py(import re, sys
forbidden = re.compile('[^\t\n\r\x20-\ud7ff\ue000-\ufffd\U00010000-\U0010ffff]')
for line in sys.stdin.read().split('\n')[:-1]:
    text = bytes.fromhex(line).decode('utf-8', 'replace')
    print(forbidden.sub('\ufffd', text).encode('utf-8').hex())
)py",
        input));
}

// The texts of every KML "name" element, in document order, as Python's
// strict parser reads them (it refuses a document that is not well-formed).
std::vector<std::string> pythonNames(const std::string& xml) {
    return hexLines(
        testsupport::runPython("import sys, xml.etree.ElementTree as ET\n"
                               "root = ET.fromstring(sys.stdin.buffer.read())\n"
                               "for e in root.iter('{http://www.opengis.net/kml/2.2}name'):\n"
                               "    print((e.text or '').encode('utf-8').hex())\n",
                               xml));
}

// An XML parser reads CR LF and a lone CR as LF.
std::string parsedLineEnds(std::string text) {
    // Each CR is replaced together with an LF that follows it, so "line\rcr\r\nend" becomes
    // "line\ncr\nend". At the very end of the text compare() sees one character only, which
    // doesn't match the pair, and the lone CR is replaced by itself.
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at)) {
        text.replace(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1, "\n");
    }
    return text;
}

TEST(XmlTextTest, MatchesPythonsDecodingOfHostileAndRandomBytes) {
    std::vector<std::string> texts;
    for (const HostileText& text : s_hostile_texts) {
        texts.push_back(text.bytes);
    }
    // Short random strings, mostly of bytes that are controls or non-ASCII.
    std::mt19937 random(20240611);
    // The engine's fixed seed makes a run repeatable with a given standard library. Length 0 is
    // included, so empty texts are covered as well.
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int k = 0; k < 2000; ++k) {
        std::string bytes;
        for (int n = length(random); n > 0; --n) {
            const int value = byte(random);
            // Moves printable ASCII, 0x20 to 0x7E, up to 0x80 to 0xDE: an "A", 0x41, becomes 0xA1.
            // What remains are controls and bytes of 0x80 or more, the ones that can break
            // decoding.
            bytes += static_cast<char>(value >= 0x20 && value < 0x7F ? value + 0x60 : value);
        }
        texts.push_back(bytes);
    }
    // One Python run handles the whole list, which avoids starting over two thousand processes.
    // The size check that follows is fatal because the loop indexes both vectors.
    const std::vector<std::string> expected = pythonXmlTexts(texts);
    ASSERT_EQ(expected.size(), texts.size());
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // The table's entries were pushed first, so the same index finds their label; later
        // entries are random and are shown as hex.
        const std::string what =
            k < s_hostile_texts.size() ? s_hostile_texts[k].what : "random " + toHex(texts[k]);
        EXPECT_EQ(toHex(wellFormedXmlText(texts[k])), toHex(expected[k])) << what;
    }
}

class HostileKml : public testing::TestWithParam<HostileText> {};

// The text in the document name, a folder name and id, a point placemark and
// a path: both written forms are well-formed and read back as the model says.
TEST_P(HostileKml, WrittenFormsAreWellFormed) {
    const std::string& text = GetParam().bytes;
    KmlWriter writer(text);
    ptree& folder = writer.getNewFolder(text);
    // Puts the text into an attribute, where other escaping rules apply than in element text. Only
    // xmllint covers this value, as pythonNames() reads name elements alone.
    folder.put("<xmlattr>.id", text);
    const GeographicPoint point(45.0, 3.0, 0.0, 0.0);
    point.getPlacemark(folder, text, KmlWriter::getGpsStyleName(), true);
    KmlWriter::putPath(folder, {point}, text);
    const testsupport::TemporaryDirectory temporary;
    const std::filesystem::path path = temporary.path() / "hostile.kml";
    writer.writeKml(path.string());

    const std::string expected = parsedLineEnds(pythonXmlTexts({text}).at(0));
    const std::vector<std::pair<std::string, std::string>> forms = {{"string", writer.writeKml()},
                                                                    {"file", readFile(path)}};
    for (const auto& [form, xml] : forms) {
        SCOPED_TRACE(form);
        const testsupport::ProgramOutput lint =
            testsupport::runProgram({"xmllint", "--noout", "-"}, xml);
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        // Four names are expected: document, folder, point and path. This relies on no entry of
        // the table being empty, because putPath() leaves out the name element for an empty text.
        EXPECT_EQ(pythonNames(xml), std::vector<std::string>(4, expected));
    }
}

// GoogleTest accepts only letters, digits and underscores in a test name, so "C0 controls" runs as
// "C0_controls". The cast is needed because isalnum is undefined for negative values.
INSTANTIATE_TEST_SUITE_P(Names, HostileKml, testing::ValuesIn(s_hostile_texts),
                         [](const testing::TestParamInfo<HostileText>& info) {
                             std::string name;
                             for (const char c : info.param.what) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(KmlWriterTest, FailedWritesAreReported) {
    const testsupport::TemporaryDirectory folder;
    // Here the parent directory doesn't exist; in the next call the path is itself a directory.
    // Neither can be opened as a file for writing.
    expectWriteError((folder.path() / "missing" / "survey.kml").string());
    expectWriteError(folder.path().string());
    // A full disk: the stream accepts the text and fails when it flushes.
    if (std::filesystem::exists("/dev/full")) {
        expectWriteError("/dev/full");
    }
}

} // namespace
