// The story kept as its paragraphs reads exactly as the CR LF text it stands for.

#include "fixture.hpp"
#include "game/state.hpp"
#include "game/story.hpp"
#include "game/text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;

namespace {

// The same paragraphs written out as text, the way a story is read.
struct Written {
    Story story;
    std::string text;
    std::vector<std::size_t> lengths; // after each paragraph
};

// Builds the story and its expected text side by side from the same opening, with CR LF before
// each added paragraph. The lengths are in bytes and start after the first addition, so three
// paragraphs give three lengths, the last being the size of the whole text.
Written writtenOut(std::initializer_list<std::string_view> appended) {
    Written w{openingStory(), openingText(), {}};
    for (std::string_view paragraph : appended) {
        w.story.append(paragraph);
        w.text += "\r\n";
        w.text += paragraph;
        w.lengths.push_back(w.text.size());
    }
    return w;
}

// Script lines, a text of no script line, and an empty paragraph.
const std::string ownText = "Мечтай!";

TEST(Story, ReadsAsItsText) {
    // The empty paragraph still adds its CR LF, two bytes that size() has to count.
    const Written w = writtenOut({text::hallEntered, ownText, text::kitchenEntered, ""});
    EXPECT_EQ(w.story.text(), w.text);
    EXPECT_EQ(w.story.size(), w.text.size());
    EXPECT_EQ(w.story.paragraphs(), fixture::paragraphsOf(w.text));
    EXPECT_EQ(openingStory().text(), openingText());
    // A story without the opening also puts a break before its first paragraph.
    Story afterABreak;
    afterABreak.append(text::hallEntered);
    EXPECT_EQ(afterABreak.text(), "\r\n" + std::string(text::hallEntered));
    EXPECT_EQ(afterABreak.paragraphs(), fixture::paragraphsOf(afterABreak.text()));
}

TEST(Story, TellsWhatCameSinceAnyLengthAsTheTextWould) {
    const Written w = writtenOut({text::hallEntered, ownText, text::kitchenEntered});
    // Covers the very start, a point inside the first paragraph, the exact end of the opening, and
    // three bytes into the first added paragraph (5 less the two of CR LF). The last length
    // inserted below is the full size, with nothing after it.
    std::vector<std::size_t> lengths{0, 1, openingText().size(), openingText().size() + 5};
    lengths.insert(lengths.end(), w.lengths.begin(), w.lengths.end());
    for (std::size_t bytes : lengths)
        EXPECT_EQ(w.story.paragraphsSince(bytes), fixture::paragraphsSince(w.text, bytes)) << bytes;
}

TEST(Story, CutsBackToAnEarlierLength) {
    Story story = openingStory();
    story.append(text::hallEntered);
    // This copy must stay as it is while the original grows, since it is the measure for the cut.
    const Story earlier = story;
    story.append(ownText);
    story.append(text::balconyEntered);
    EXPECT_FALSE(story == earlier);
    story.cutBackTo(earlier.size());
    EXPECT_TRUE(story == earlier);
    EXPECT_EQ(story.text(), earlier.text());
    // Appending after the cut shows that no text of the dropped paragraphs comes back with the new
    // one.
    story.append("Ещё мечтай!");
    EXPECT_EQ(story.paragraphsSince(earlier.size()), std::vector<std::string_view>{"Ещё мечтай!"});
}

TEST(Story, StoriesOfTheSameParagraphsAreEqualHoweverMade) {
    Story fromScript = openingStory(), fromCopies = openingStory();
    fromScript.append(text::hallEntered);
    // The temporary string is gone after this statement, so the comparison below cannot rest on
    // its storage.
    fromCopies.append(std::string(text::hallEntered));
    EXPECT_TRUE(fromScript == fromCopies);
    fromCopies.append(ownText);
    EXPECT_FALSE(fromScript == fromCopies);
}

} // namespace
