/*
 * Feeds level texts to the reader and checks the data that comes back or the error that is thrown.
 * Small helpers wrap nodes, lines and portal connections in an otherwise valid level, so that a
 * refusal can only come from the part a test supplies. Portals get the closest look: from each of
 * them the connections must lead back to it.
 */
#include "puzzle/levels/level_reader.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace strandix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Level(std::string_view nodes, std::string_view lines = "") {
    // Doubled braces are literal braces to fmt; only the single pairs take the nodes and the
    // lines.
    return fmt::format(R"({{"level":7,"time":1.5,"boardScale":2,"nodes":[{}],"lines":[{}]}})", nodes, lines);
}

// Portals numbered from 0, each with the given connections.
std::string Portals(std::initializer_list<std::string_view> connections) {
    std::string nodes;
    int index = 0;
    for (const std::string_view list : connections) {
        // Every portal ends with a comma, so a plain node must close the list. Node 99 does that,
        // and also serves as a target that exists but is no portal.
        nodes += fmt::format(R"({{"nodeIndex":{},"nodeType":3,"connections":[{}]}},)", index++, list);
    }
    return Level(nodes + R"({"nodeIndex":99})");
}

TEST(LevelReader, ReadsEveryFieldAndTakesWhatIsMissingAsZeroOrEmpty) {
    // The second node and several line fields are left out on purpose: the empty node gets index
    // 0, and the first line ends at node 0.
    const LevelData level = ReadLevel(Level(
        R"({"nodeIndex":4,"position":{"x":1.5,"y":-2,"z":3},"colors":[3,5],"nodeType":1,
            "stackPosition":{"x":0.5,"y":-0.25},"stackColors":[1,0,8]}, {})",
        R"({"nodeIndex1":4,"color":2}, {"nodeIndex1":4,"nodeIndex2":4,"connections":[0,4]})"));

    EXPECT_EQ(level.level, 7);
    EXPECT_EQ(level.time, 1.5f);
    EXPECT_EQ(level.boardScale, 2);
    ASSERT_EQ(level.nodes.size(), 2u);
    const NodeData& full = level.nodes[0];
    // Nodes are found by their nodeIndex and not by their place in the list: 4 is the first entry
    // and 0 the second.
    EXPECT_EQ(level.FindNode(4), &full);
    EXPECT_EQ(full.position, Vector3(1.5f, -2, 3));
    EXPECT_THAT(full.colors, ElementsAre(DotColor::Blue, DotColor::Purple));
    EXPECT_EQ(full.nodeType, NodeType::Freeze);
    EXPECT_EQ(full.stackPosition, Vector2(0.5f, -0.25f));
    EXPECT_THAT(full.stackColors, ElementsAre(DotColor::Red, DotColor::None, DotColor::Cyan));

    const NodeData& bare = level.nodes[1];
    EXPECT_EQ(level.FindNode(0), &bare);
    EXPECT_EQ(bare.position, Vector3(0));
    EXPECT_TRUE(bare.colors.empty());
    EXPECT_EQ(level.FindNode(5), nullptr);

    ASSERT_EQ(level.lines.size(), 2u);
    EXPECT_EQ(level.lines[0].color, DotColor::Green);
    EXPECT_FALSE(level.lines[0].IsRotating());
    // This line names node 4 at both ends and lists its targets in connections.
    EXPECT_TRUE(level.lines[1].IsRotating());
    EXPECT_THAT(level.lines[1].connections, ElementsAre(0, 4));
}

TEST(LevelReader, AcceptsPortalsInPairsRingsAndRingsWithAChoice) {
    // Here 0 and 1 lead to each other, as do 2 and 3. The next case is the ring 0, 1, 2, 0, and
    // the last lets every portal choose between the other two.
    EXPECT_NO_THROW(ReadLevel(Portals({"1", "0", "3", "2"})));
    EXPECT_NO_THROW(ReadLevel(Portals({"1", "2", "0"})));
    EXPECT_NO_THROW(ReadLevel(Portals({"1,2", "2,0", "0,1"})));
}

TEST(LevelReader, RefusesWhatCannotBePlayedAndSaysWhy) {
    // Each text is paired with a part of the expected message, so a text refused for another
    // reason fails too. In the portals "1", "2", "1" the way from 0 runs on between 1 and 2 and
    // never returns. In the last case 0 can return through 1, but the way through 2 circles
    // between 2 and 3.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"level\":", "not valid JSON"},
        {"[]", "not an object"},
        {R"({"boardScale":1})", "time is not positive"},
        {R"({"time":1,"boardScale":-1})", "boardScale is not positive"},
        {R"({"time":"1","boardScale":1})", "time is not a number"},
        {R"({"time":1,"boardScale":1,"nodes":{}})", "nodes is not a list"},
        {Level("3"), "a node is not an object"},
        {Level(R"({"position":{"x":1e39}})"), "x is out of range"},
        {Level(R"({"nodeIndex":4294967297})"), "nodeIndex is out of range"},
        {Level(R"({"nodeIndex":1.5})"), "not a whole number"},
        {Level(R"({"nodeIndex":100})"), "100 is outside"},
        {Level(R"({"nodeIndex":-1})"), "-1 is outside"},
        {Level("{},{}"), "0 is repeated"},
        {Level(R"({"colors":[10]})"), "unknown colour 10"},
        {Level(R"({"stackColors":[-1]})"), "unknown colour -1"},
        {Level(R"({"colors":[0]})"), "has no colour"},
        {Level("{}", R"({"nodeIndex2":5})"), "node 5, which does not exist"},
        {Level("{}", "{}"), "has no targets"},
        {Level("{}", R"({"connections":[0,6]})"), "node 6, which does not exist"},
        {Portals({""}), "leads nowhere"},
        {Portals({"7"}), "node 7, which does not exist"},
        {Portals({"99"}), "no portal"},
        {Portals({"1", "2", "1"}), "portal 0 does not close"},
        {Portals({"1,2", "0", "0"}), "portal 2 does not close"},
        {Portals({"1,2", "0", "3", "2"}), "portal 0 does not close"},
    };
    for (const auto& [text, reason] : cases) {
        // ThrowsMessage calls what it is given, so the read is wrapped in a lambda and not run
        // beforehand.
        EXPECT_THAT([&text = text] { ReadLevel(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)))
            << text;
    }
}

}  // namespace
}  // namespace strandix
