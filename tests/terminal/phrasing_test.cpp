// The ways players type a line, held against the plain form of the same line:
// tests/terminal/phrasings.txt, one row each, "context | phrasing | plain
// form", grouped under "## " headings. Each row is played in its context
// twice, once as typed and once in its plain form; the game and the reply
// must come out the same, straight away (understood) or after a «да» to the
// question about a slip (asked). A row with a fourth part, the reason, is one
// the reader is known to refuse; a row whose plain form is "-" has none and
// must be refused without a move. The test prints the table by group.

#include "game/texts.hpp"
#include "terminal/session.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

namespace {

namespace text = game::text;

// Where each row starts: the lines played from a new game to get there.
const std::map<std::string, std::vector<std::string>>& contexts() {
    static const std::map<std::string, std::vector<std::string>> table = [] {
        std::map<std::string, std::vector<std::string>> t;
        t["machine"] = {};
        t["hall"] = {"ю"};
        t["kitchen"] = {"ю", "з"};
        t["balcony"] = {"ю", "ю"};
        t["entrance"] = {"ю", "в"};
        t["tools"] = {"открыть комп"};
        t["beer"] = {"ю", "з", "открыть холодильник"};
        t["drunk"] = {"открыть комп", "ю", "з", "открыть холодильник", "открыть пиво"};
        t["drunkentrance"] = t["drunk"];
        t["drunkentrance"].insert(t["drunkentrance"].end(), {"в", "в"});
        t["rebuilt"] = t["drunkentrance"];
        t["rebuilt"].push_back("починить магнитофон");
        t["rope"] = t["rebuilt"];
        t["rope"].insert(t["rope"].end(), {"з", "сломать шкаф"});
        t["ready"] = t["rope"];
        t["ready"].push_back("ю");
        t["won"] = t["ready"];
        t["won"].push_back("отправить магнитофон");
        return t;
    }();
    return table;
}

struct Row {
    std::string group;
    std::string context;
    std::string phrasing;
    std::string plain;  // "-": none
    std::string reason; // why it is refused, if it is
    int line = 0;
};

std::string trimmed(const std::string& s) {
    std::size_t start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string()
                                      : s.substr(start, s.find_last_not_of(' ') - start + 1);
}

std::vector<std::string> parts(const std::string& line) {
    std::vector<std::string> result;
    std::stringstream in(line);
    for (std::string part; std::getline(in, part, '|');)
        result.push_back(trimmed(part));
    return result;
}

std::vector<Row> rows() {
    std::ifstream in(std::string(SOURCE_DIR) + "/tests/terminal/phrasings.txt");
    std::vector<Row> result;
    std::string group;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.starts_with("## "))
            group = line.substr(3);
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string> p = parts(line);
        p.resize(4);
        if (p[2].starts_with("-")) // no plain form: the rest says why
            p = {p[0], p[1], "-", trimmed(p[2].substr(1))};
        result.push_back({group, p[0], p[1], p[2], p[3], number});
    }
    return result;
}

struct Played {
    game::GameState state;
    tty::Lines reply;
    bool asked = false;
};

tty::Session inContext(const std::string& context) {
    tty::Session session;
    for (const std::string& line : contexts().at(context))
        session.answer(line);
    return session;
}

bool isQuestion(const tty::Lines& reply) {
    const std::string_view question = text::ttyAskTypo;
    const std::string asking(question.substr(0, question.find("{}")));
    return reply.size() == 1 && reply[0].starts_with(asking);
}

Played play(const std::string& context, const std::string& line, bool sayYes) {
    tty::Session session = inContext(context);
    Played played{{}, session.answer(line).lines};
    if (sayYes && isQuestion(played.reply)) {
        played.asked = true;
        played.reply = session.answer("да").lines;
    }
    played.state = session.state();
    return played;
}

enum class Outcome { Understood, Asked, Refused };

// A group's name padded to a column, counting letters rather than bytes.
std::string padded(const std::string& name, std::size_t width) {
    std::size_t letters = 0;
    for (char c : name)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return name + std::string(letters < width ? width - letters : 1, ' ');
}

Outcome outcomeOf(const Row& row) {
    Played typed = play(row.context, row.phrasing, true);
    Played plain = play(row.context, row.plain, false);
    if (typed.state != plain.state || typed.reply != plain.reply)
        return Outcome::Refused;
    return typed.asked ? Outcome::Asked : Outcome::Understood;
}

TEST(Phrasings, ReadAsTheirPlainFormOrAreRefusedForTheirReason) {
    const std::vector<Row> table = rows();
    ASSERT_FALSE(table.empty());
    struct Count {
        int understood = 0, asked = 0, refused = 0, none = 0;
    };
    std::vector<std::pair<std::string, Count>> groups;
    for (const Row& row : table) {
        ASSERT_TRUE(contexts().contains(row.context)) << "line " << row.line;
        if (groups.empty() || groups.back().first != row.group)
            groups.emplace_back(row.group, Count{});
        Count& count = groups.back().second;
        if (row.plain == "-") {
            // No plain form: refused or asked about, and nothing moves.
            tty::Session session = inContext(row.context);
            const game::GameState before = session.state();
            session.answer(row.phrasing);
            EXPECT_EQ(session.state(), before) << "line " << row.line << ": " << row.phrasing;
            ++count.none;
            continue;
        }
        const Outcome outcome = outcomeOf(row);
        (outcome == Outcome::Understood ? count.understood
         : outcome == Outcome::Asked    ? count.asked
                                        : count.refused)++;
        if (row.reason.empty())
            EXPECT_NE(outcome, Outcome::Refused)
                << "line " << row.line << ": «" << row.phrasing << "» is not «" << row.plain << "»";
        else
            EXPECT_EQ(outcome, Outcome::Refused)
                << "line " << row.line << ": «" << row.phrasing << "» reads now; drop its reason";
    }
    Count all;
    std::cout << padded("group", 40) << " rows  understood  asked  refused  no plain form\n";
    for (const auto& [group, c] : groups) {
        std::cout << padded(group, 40) << std::right << std::setw(5)
                  << c.understood + c.asked + c.refused + c.none << std::setw(12) << c.understood
                  << std::setw(7) << c.asked << std::setw(9) << c.refused << std::setw(15) << c.none
                  << "\n";
        all.understood += c.understood;
        all.asked += c.asked;
        all.refused += c.refused;
        all.none += c.none;
    }
    const int withPlain = all.understood + all.asked + all.refused;
    std::cout << padded("all", 40) << std::right << std::setw(5) << withPlain + all.none
              << std::setw(12) << all.understood << std::setw(7) << all.asked << std::setw(9)
              << all.refused << std::setw(15) << all.none << "\n"
              << "understood or asked: " << std::fixed << std::setprecision(1)
              << 100.0 * (all.understood + all.asked) / withPlain << " % of " << withPlain
              << " rows with a plain form\n";
}

} // namespace
