/*
 * Checks the store that maps script variable names to values: listing in byte order, lookup,
 * finding a variable name inside a script line, and removing or merging by means of a second
 * store. Small helpers fill a store and read its names back by index, so a test can compare the
 * whole content at once. The name search is checked both for its answer, against a plain scan of
 * every name, and for the number of lookups it takes. The last test reads a store while another
 * thread writes to it.
 */
#include "src/script_values/StringToStringDictionary.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace string_to_string_dictionary_test {

CMacroValue IntValue(std::int32_t v) {
    CMacroValue out;
    out.SetInt32(v);
    return out;
}

// Values count up from 0 in the order given, not in name order: "[b]", "[a]", "[B]" get 0, 1 and
// 2.
void Fill(CStringToStringDictionary& store, std::initializer_list<const char*> names) {
    int n = 0;
    for (const char* name : names) {
        store.Insert(name, IntValue(n++));
    }
}

// Walks the indexes until GetNameAt refuses one, so the result has the store's own order. The
// names are fetched one call at a time, so the list is consistent as long as nothing changes the
// store meanwhile.
std::vector<std::string> Names(const CStringToStringDictionary& store) {
    std::vector<std::string> out;
    std::string name;
    for (int i = 0; store.GetNameAt(i, name); ++i) {
        out.push_back(name);
    }
    return out;
}

TEST(StringToStringDictionaryTest, InsertSetGetAndByteOrder) {
    CStringToStringDictionary store;
    Fill(store, {"[b]", "[a]", "[B]"});
    EXPECT_EQ(store.GetCount(), 3);
    // Capitals sort first because "B" is 0x42 and "a" is 0x61.
    EXPECT_EQ(Names(store), (std::vector<std::string>{"[B]", "[a]", "[b]"}));

    CMacroValue v;
    EXPECT_FALSE(store.Get("[c]", v));
    EXPECT_EQ(v.GetKind(), MVK_NONE);
    // Set changes names that exist and refuses others without creating them. Insert, used further
    // down, does both: it adds a new name and overwrites a present one.
    EXPECT_FALSE(store.Set("[c]", IntValue(9)));
    EXPECT_EQ(store.GetCount(), 3);
    EXPECT_TRUE(store.Set("[a]", IntValue(9)));
    ASSERT_TRUE(store.Get("[a]", v));
    EXPECT_EQ(v.GetInt32(), 9);
    EXPECT_TRUE(store.Insert("[a]", IntValue(10)));
    ASSERT_TRUE(store.Get("[a]", v));
    EXPECT_EQ(v.GetInt32(), 10);

    std::string name;
    // With three names the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(store.GetNameAt(3, name));
    EXPECT_FALSE(store.GetNameAt(-1, name));
    store.Remove("[a]");
    // Removing an absent name is no error and leaves the count alone.
    store.Remove("[zz]");
    EXPECT_EQ(store.GetCount(), 2);
    store.RemoveAll();
    EXPECT_EQ(store.GetCount(), 0);
}

// The first name in byte order wins, not the leftmost or the longest. "]" is 0x5d and "b" is 0x62,
// so "[a]" comes before "[ab]" and is the answer for "x=[ab]+[a]".
TEST(StringToStringDictionaryTest, FindNameInTextTakesTheFirstNameInOrder) {
    CStringToStringDictionary store;
    Fill(store, {"[ab]", "[a]"});
    const std::pair<const char*, const char*> cases[] = {
        {"x=[ab]", "[ab]"},
        {"x=[ab]+[a]", "[a]"},
        {"x=[A]", nullptr},
        {"", nullptr},
    };
    for (const auto& [text, expect] : cases) {
        // A miss must leave the caller's string as it was.
        std::string name = "untouched";
        EXPECT_EQ(store.FindNameInText(text, name), expect != nullptr) << text;
        EXPECT_EQ(name, expect != nullptr ? expect : "untouched") << text;
    }
}

// The search looks up the pieces between a "[" and a "]" of the text (and tries the few names
// that are not bracketed) instead of trying every variable; it still answers the first name in
// name order that occurs, whatever the names look like.
TEST(StringToStringDictionaryTest, FindNameInTextAnswersAsASearchOfEveryName) {
    CStringToStringDictionary store;
    // The names are awkward on purpose: nested, joined, half bracketed and plain. The lone "["
    // sorts before the longer names that begin with it, so "x=[ab]+[a]" answers "[" here.
    const std::vector<std::string> names = {"[a]",   "[ab]", "[[a]]", "[a]b]", "[b][c]", "[c]",
                                            "plain", "a]",   "[",     "]x",    "[n1]",   "[n10]"};
    for (const auto& name : names) {
        store.Insert(name, IntValue(1));
    }
    // A removed name must also vanish from whatever the search looks it up in.
    store.Remove("[c]");
    // The plain answer to compare with: go through the names in the snapshot's order and return
    // the first one the text contains. "none" stands for no match, so it must not be used as a
    // variable name here.
    const auto reference = [&store](std::string_view text) -> std::string {
        for (const auto& [name, value] : store.Snapshot()) {
            if (text.find(name) != std::string_view::npos) {
                return name;
            }
        }
        return "none";
    };
    const char* texts[] = {"x=[ab]+[a]", "[[a]]", "[a]b]", "y=[b][c]",    "[c]",   "plain=[n10]",
                           "q=a]",       "[n1]0", "z=]x",  "[",           "[n10]", "[[[]]]]]",
                           "nothing",    "",      "[b]",   "w=[a]b]+[ab", "[n1",   "[]][[a]]]]"};
    for (const char* text : texts) {
        std::string name = "none";
        store.FindNameInText(text, name);
        EXPECT_EQ(name, reference(text)) << text;
    }
}

// Counts lookups instead of measuring time, so the result does not depend on the machine's speed.
TEST(StringToStringDictionaryTest, FindNameInTextLooksUpTheTextsPiecesNotEveryName) {
    CStringToStringDictionary store;
    for (int i = 0; i < 20000; ++i) {
        store.Insert("[v" + std::to_string(i) + "]", IntValue(i));
    }
    std::string name;
    // The first "[" pairs with both "]" and the second "[" with the last one, which makes the
    // three pieces. "[v19999]" wins over "[v7]" because "1" sorts before "7".
    ASSERT_TRUE(store.FindNameInText("advancedfeature.[v19999].increment=[v7]", name));
    EXPECT_EQ(name, "[v19999]");
    // Two "[" and two "]": three pieces, whatever the count of variables.
    EXPECT_EQ(store.LastSearchSteps(), 3u);
    EXPECT_FALSE(store.FindNameInText("advancedfeature.variabledefine.local=v20000", name));
    EXPECT_EQ(store.LastSearchSteps(), 0u);
    // A name without brackets cannot be found from the pieces and is tried by itself. The next
    // search therefore takes two steps, one piece and this name, finds nothing and adds
    // "[v20000]", which brings the count to 20000 + 2.
    store.Insert("unbracketed", IntValue(0));
    EXPECT_TRUE(store.SetVariableInText("[v20000]", IntValue(1)));
    EXPECT_EQ(store.LastSearchSteps(), 2u);
    EXPECT_EQ(store.GetCount(), 20002);
}

TEST(StringToStringDictionaryTest, SetVariableInTextAddsTheWholeTextWhenNoNameOccurs) {
    CStringToStringDictionary store;
    EXPECT_TRUE(store.SetVariableInText("[new]", IntValue(1)));
    Fill(store, {"[a]"});
    // "[a]" occurs in the text, so its value is replaced and "y=[a]" does not become a name.
    EXPECT_TRUE(store.SetVariableInText("y=[a]", IntValue(5)));
    CMacroValue v;
    ASSERT_TRUE(store.Get("[a]", v));
    EXPECT_EQ(v.GetInt32(), 5);
    EXPECT_EQ(Names(store), (std::vector<std::string>{"[a]", "[new]"}));
}

// Drops the names that contain a name of the other store: "[a]" and "[a]+1" both contain "[a]",
// but "[ab]" does not.
TEST(StringToStringDictionaryTest, RemoveContaining) {
    CStringToStringDictionary store;
    Fill(store, {"[a]", "[a]+1", "[ab]"});
    CStringToStringDictionary other;
    other.Insert("[a]", CMacroValue());
    store.RemoveContaining(&other);
    EXPECT_EQ(Names(store), (std::vector<std::string>{"[ab]"}));

    // A null store and an empty one have opposite effects: null removes nothing, while an empty
    // store clears everything.
    store.RemoveContaining(nullptr);
    EXPECT_EQ(store.GetCount(), 1);
    CStringToStringDictionary empty;
    store.RemoveContaining(&empty);
    EXPECT_EQ(store.GetCount(), 0);

    Fill(store, {"[x]"});
    // Each name contains itself, so the store ends up empty although the names to match come from
    // the store being emptied.
    store.RemoveContaining(&store);
    EXPECT_EQ(store.GetCount(), 0);
}

// MERGE_UPDATE changes the values of names already present and adds none, MERGE_ADD brings in new
// names, and MERGE_REPLACE drops the old content first, even when the source is null.
TEST(StringToStringDictionaryTest, MergeModes) {
    CStringToStringDictionary other;
    other.Insert("[x]", IntValue(7));

    CStringToStringDictionary update;
    Fill(update, {"[y]"});
    update.Merge(&other, CStringToStringDictionary::MERGE_UPDATE);
    EXPECT_EQ(Names(update), (std::vector<std::string>{"[y]"}));

    CStringToStringDictionary add;
    Fill(add, {"[y]"});
    add.Merge(&other, CStringToStringDictionary::MERGE_ADD);
    EXPECT_EQ(Names(add), (std::vector<std::string>{"[x]", "[y]"}));
    add.Insert("[x]", IntValue(1));
    add.Merge(&other, CStringToStringDictionary::MERGE_UPDATE);
    CMacroValue v;
    ASSERT_TRUE(add.Get("[x]", v));
    EXPECT_EQ(v.GetInt32(), 7);

    CStringToStringDictionary replace;
    Fill(replace, {"[y]"});
    replace.Merge(&other, CStringToStringDictionary::MERGE_REPLACE);
    EXPECT_EQ(Names(replace), (std::vector<std::string>{"[x]"}));
    replace.Merge(nullptr, CStringToStringDictionary::MERGE_REPLACE);
    EXPECT_EQ(replace.GetCount(), 0);
}

TEST(StringToStringDictionaryTest, ReadersOnAnotherThreadSeeWholeValues) {
    CStringToStringDictionary store;
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            CMacroValue v;
            // Lengths run from 1 to 50 and each text is made of "a" alone, so any other character
            // seen by the reader means a value read half written.
            v.SetText(std::string(1 + i % 50, 'a'));
            store.Insert("[t]", v);
            // "[t]+1" contains "[t]", so this writes to the same variable and the store never
            // holds a second name.
            store.SetVariableInText("[t]+1", v);
        }
    });
    std::string name;
    CMacroValue v;
    for (int i = 0; i < 2000; ++i) {
        // The name and the value are fetched by separate calls. Early rounds may run before the
        // first insert, and those are skipped.
        if (store.GetNameAt(0, name) && store.Get(name, v)) {
            EXPECT_EQ(v.GetText().find_first_not_of('a'), std::string::npos);
        }
    }
    writer.join();
}

} // namespace string_to_string_dictionary_test
