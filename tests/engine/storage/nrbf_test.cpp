/*
 * Tests the reader and writer of the .NET binary serialization format with two sample types,
 * Ledger and Crate. Small helpers build streams byte by byte, so that the writer can be compared
 * with the format itself and the reader can be fed layouts that the writer does not produce. The
 * rest covers round trips and refusals: foreign, cyclic, oversized, truncated and randomly damaged
 * streams must end in a result or an Error. Names and library in the hand-made streams must match
 * the sample types and the layout constant.
 */
#include "engine/storage/nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

// Outside any unnamed namespace: the stream holds these types' names.
namespace Depot {

struct Crate {
    enum class Seal { Open, Taped, Nailed };

    // The default is not the zero value Open, so a crate read without a seal shows that the
    // default was kept.
    Seal seal = Seal::Taped;
    std::optional<std::string> label;

    static void describe(engine::Type<Crate>& type) { type.members<&Crate::seal, &Crate::label>(); }
};

struct Ledger {
    int count = 7;
    bool locked = false;
    std::array<float, 2> corner{};
    engine::List<int> codes;
    engine::List<std::string> notes;
    engine::List<std::shared_ptr<Crate>> crates;
    std::optional<engine::List<Ledger>> branches;

    static void describe(engine::Type<Ledger>& type) {
        // Members are written in this order, so reordering them changes the bytes that the writer
        // test expects.
        type.members<&Ledger::count, &Ledger::locked, &Ledger::corner, &Ledger::codes, &Ledger::notes, &Ledger::crates,
                     &Ledger::branches>();
    }
};

}  // namespace Depot

namespace engine {
namespace {

using Depot::Crate;
using Depot::Ledger;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the library name and the members to be written as generic lists. Ledger's other lists,
// notes and crates, go out as plain arrays.
const nrbf::Layout layout{"Stores", {"Depot.Ledger.codes", "Depot.Ledger.branches"}};
const std::string intList = "System.Collections.Generic.List`1[[System.Int32, mscorlib]]";

// Streams are laid out by hand with these, from the published format and without the writer.
std::string bytes(std::initializer_list<int> values) {
    // Each int is cut to its low byte, which i32() relies on: i32(300) gives 0x2C, 1, 0, 0, lowest
    // byte first.
    return {values.begin(), values.end()};
}

std::string i32(int value) {
    return bytes({value, value >> 8, value >> 16, value >> 24});
}

std::string text(const std::string& value) {
    // The length takes a single byte here, which the format allows up to 127; a longer text would
    // need further length bytes.
    return char(value.size()) + value;
}

std::string reference(int id) {
    return bytes({9}) + i32(id);
}

std::string stream(const std::string& records) {
    // The header names object 1 as the root and the library gets id 2, so a ledger meant as the
    // root needs id 1 and its classes refer to library 2.
    return bytes({0}) + i32(1) + i32(-1) + i32(1) + i32(0) + bytes({12}) + i32(2) + text("Stores") + records +
           bytes({11});
}

/// The start of a ledger whose only member is declared as an object.
std::string ledgerWith(const std::string& member, int id = 1) {
    return bytes({5}) + i32(id) + text("Depot.Ledger") + i32(1) + text(member) + bytes({2}) + i32(2);
}

std::string objectArray(int id, int length) {
    return bytes({16}) + i32(id) + i32(length);
}

Ledger fullLedger() {
    Ledger ledger{.count = -3, .locked = true, .corner = {1.5f, -2}, .codes = {4, 5, 6}};
    // Some sizes exceed one byte: the text of 300 bytes, and the nulls in crates, which fill
    // places 1 to 2 and 4 to 303, a run of 2 and a run of 300. Places 0 and 3 share one crate.
    ledger.notes = {"munição", "", std::string(300, 'x')};
    ledger.crates.resize(305);
    ledger.crates[0] = ledger.crates[3] = std::make_shared<Crate>(Crate{Crate::Seal::Nailed, "shared crate"});
    ledger.crates[304] = std::make_shared<Crate>();
    ledger.branches = List<Ledger>(2);
    (*ledger.branches)[1].codes = {9};
    return ledger;
}

TEST(Nrbf, WhatIsWrittenIsReadBack) {
    const std::string written = nrbf::write(fullLedger(), layout);
    // The first and the last find agree, so the crate held twice was written once.
    EXPECT_EQ(written.find("shared crate"), written.rfind("shared crate"));

    const Ledger read = nrbf::read<Ledger>(written);
    EXPECT_EQ(read.count, -3);
    EXPECT_TRUE(read.locked);
    EXPECT_THAT(read.corner, ElementsAre(1.5f, -2));
    EXPECT_THAT(read.codes, ElementsAre(4, 5, 6));
    EXPECT_EQ(read.notes, fullLedger().notes);
    ASSERT_EQ(read.crates.count(), 305);
    EXPECT_EQ(std::count(read.crates.begin(), read.crates.end(), nullptr), 302);
    EXPECT_EQ(read.crates[3]->seal, Crate::Seal::Nailed);
    EXPECT_EQ(read.crates[3]->label, "shared crate");
    EXPECT_EQ(read.crates[304]->label, std::nullopt);
    EXPECT_THAT(read.branches.value()[1].codes, ElementsAre(9));
    EXPECT_FALSE(read.branches.value()[1].branches);
}

TEST(Nrbf, TheWriterLaysOutThePublishedFormat) {
    Ledger ledger{.corner = {1, 0}, .codes = {4}, .notes = {"a"}};
    ledger.crates = {std::make_shared<Crate>(), nullptr, nullptr, std::make_shared<Crate>()};

    // Ids 3 to 6 go to the root's members in order, 7 to the array inside codes, 8 to the text, 9
    // and 10 to the crates. Objects follow in the order in which they were first referred to, so
    // the items come after crates, although codes is what refers to them.
    const std::string root = bytes({5}) + i32(1) + text("Depot.Ledger") + i32(7) + text("count") + text("locked") +
                             text("corner") + text("codes") + text("notes") + text("crates") + text("branches") +
                             bytes({0, 0, 7, 3, 6, 4, 3}) + bytes({8, 1, 11}) + text(intList) + text("Depot.Crate[]") +
                             i32(2) + text("System.Collections.Generic.List`1[[Depot.Ledger, Stores]]") + i32(2) +
                             i32(7) + bytes({0}) + reference(3) + reference(4) + reference(5) + reference(6) +
                             bytes({10});
    const std::string corner = bytes({15}) + i32(3) + i32(2) + bytes({11}) + i32(0x3f800000) + i32(0);
    // A list is an object around an array: _items refers to array 7, and _size tells how much of
    // it is in use.
    const std::string codes = bytes({4}) + i32(4) + text(intList) + i32(3) + text("_items") + text("_size") +
                              text("_version") + bytes({7, 0, 0, 8, 8, 8}) + reference(7) + i32(1) + i32(0);
    const std::string notes = bytes({17}) + i32(5) + i32(1) + bytes({6}) + i32(8) + text("a");
    // The two nulls in the middle become one record with a count of 2.
    const std::string crates = bytes({7}) + i32(6) + bytes({0}) + i32(1) + i32(4) + bytes({4}) + text("Depot.Crate") +
                               i32(2) + reference(9) + bytes({13, 2}) + reference(10);
    const std::string items = bytes({15}) + i32(7) + i32(1) + bytes({8}) + i32(4);
    // The seal is nested in place under a negative id, and value__ holds its 1 for Taped.
    const std::string firstCrate = bytes({5}) + i32(9) + text("Depot.Crate") + i32(2) + text("seal") + text("label") +
                                   bytes({4, 1}) + text("Depot.Crate+Seal") + i32(2) + i32(2) + bytes({5}) + i32(-11) +
                                   text("Depot.Crate+Seal") + i32(1) + text("value__") + bytes({0, 8}) + i32(2) +
                                   i32(1) + bytes({10});
    // The second crate and its seal point back to 9 and -11 for names and types, and carry just
    // their values.
    const std::string secondCrate =
        bytes({1}) + i32(10) + i32(9) + bytes({1}) + i32(-12) + i32(-11) + i32(1) + bytes({10});

    EXPECT_EQ(nrbf::write(ledger, layout),
              stream(root + corner + codes + notes + crates + items + firstCrate + secondCrate));
}

TEST(Nrbf, TheReaderTakesAnotherWritersLayout) {
    // The root comes last, with members reordered, missing, strange, boxed and nested in place; the list has room to
    // spare, a text is shared, and a second library is named halfway.
    const std::string items = bytes({15}) + i32(40) + i32(4) + bytes({8}) + i32(11) + i32(12) + i32(0) + i32(0);
    const std::string root = bytes({5}) + i32(1) + text("Depot.Ledger") + i32(6) + text("notes") + text("weight") +
                             text("stranger") + text("crates") + text("codes") + text("locked") +
                             bytes({6, 0, 2, 5, 3, 2}) + bytes({6}) + text(intList) + i32(2);
    // Text 21 is referred to before it is defined two places later, and the null between them
    // reads as an empty text.
    const std::string notes = bytes({17}) + i32(20) + i32(3) + reference(21) + bytes({10, 6}) + i32(21) + text("twice");
    // Ledger has no such member, but its eight bytes must still be consumed, or everything after
    // them would be read from the wrong place.
    const std::string weight = i32(0) + i32(0x40000000);
    // The character takes two bytes in UTF-8, so skipping a single byte would also lose the place.
    const std::string stranger = bytes({12}) + i32(3) + text("Other") + bytes({5}) + i32(22) + text("Launcher") +
                                 i32(1) + text("key") + bytes({0, 3}) + i32(3) + "ç";
    const std::string crates = objectArray(30, 301) + bytes({14}) + i32(300) + bytes({5}) + i32(31) +
                               text("Depot.Crate") + i32(1) + text("label") + bytes({1}) + i32(2) + reference(21);
    const std::string codes = bytes({4}) + i32(41) + text(intList) + i32(3) + text("_version") + text("_size") +
                              text("_items") + bytes({0, 0, 7, 8, 8, 8}) + i32(9) + i32(2) + reference(40);
    const std::string locked = bytes({8, 1, 1});

    const Ledger read = nrbf::read<Ledger>(stream(items + root + notes + weight + stranger + crates + codes + locked));
    EXPECT_EQ(read.count, 7);
    EXPECT_TRUE(read.locked);
    EXPECT_THAT(read.notes, ElementsAre("twice", "", "twice"));
    EXPECT_THAT(read.codes, ElementsAre(11, 12));
    ASSERT_EQ(read.crates.count(), 301);
    EXPECT_EQ(read.crates[300]->label, "twice");
    EXPECT_EQ(read.crates[300]->seal, Crate::Seal::Taped);
}

/// Each level refers four times to the next: a thousand bytes that would unfold into a million million ledgers.
std::string multiplyingLedgers() {
    std::string records = ledgerWith("branches") + reference(100);
    // Twenty levels of four give 4^20, about 1.1 million million. Even ids are arrays, odd ones
    // are ledgers that borrow the class of object 1. The last ledger holds null, so there is no
    // cycle to notice, just size.
    for (int id = 100; id < 140; id += 2) {
        records += objectArray(id, 4) + reference(id + 1) + reference(id + 1) + reference(id + 1) + reference(id + 1);
        records += bytes({1}) + i32(id + 1) + i32(1) + (id < 138 ? reference(id + 2) : bytes({10}));
    }
    return records;
}

TEST(Nrbf, ForeignAndHostileStreamsAreRefusedWithAReason) {
    std::string nested = ledgerWith("other");
    // These are 49,990 arrays, each the sole entry of the one before; without a limit on depth, a
    // recursive reader could run out of stack.
    for (int id = 10; id < 50000; ++id) nested += objectArray(id, 1);

    // The second text of a pair is a part of the expected message. A float with all bits set is
    // not a number, and reference(1) leads back to the root: a wrong type among crates, an endless
    // cycle among branches.
    const std::pair<std::string, std::string> refusals[] = {
        {"\x89PNG and so on", "no header"},
        {nrbf::write(Crate(), layout), "expected a Depot.Ledger"},
        {stream(ledgerWith("count") + bytes({8, 1, 1})), "Depot.Ledger.count"},
        {stream(ledgerWith("corner") + bytes({15}) + i32(3) + i32(1) + bytes({11}) + i32(0)), "2"},
        {stream(ledgerWith("corner") + bytes({15}) + i32(3) + i32(2) + bytes({11}) + i32(0) + i32(-1)), "not finite"},
        {stream(ledgerWith("crates") + objectArray(3, 1) + reference(1)), "expected a Depot.Crate"},
        {stream(ledgerWith("notes") + reference(8)), "missing"},
        {stream(ledgerWith("notes") + objectArray(1, 0)), "twice"},
        {stream(ledgerWith("notes") + objectArray(3, 2) + bytes({13, 3})), "does not fit"},
        {stream(ledgerWith("notes") + objectArray(3, 0x7fffffff)), "impossible count"},
        {stream(ledgerWith("branches") + objectArray(3, 1) + reference(1)), "too deeply"},
        {stream(nested), "too deeply"},
        {stream(multiplyingLedgers()), "too many"},
    };
    for (const auto& refusal : refusals) {
        EXPECT_THAT([&] { nrbf::read<Ledger>(refusal.first); },
                    testing::ThrowsMessage<Error>(HasSubstr(refusal.second)));
    }
}

TEST(Nrbf, AStreamCutAtAnyLengthIsRefused) {
    const std::string whole = nrbf::write(fullLedger(), layout);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(nrbf::read<Ledger>(whole.substr(0, length)), Error) << length;
    }
}

TEST(Nrbf, RandomDamageIsReadOrRefused) {
    const std::string whole = nrbf::write(fullLedger(), layout);
    std::mt19937 random(1);
    int refused = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        std::string damaged = whole;
        // A trial makes one to three changes. In every seventh trial a change puts one byte in
        // place of zero to two, so the stream may grow or shrink and later records shift; in the
        // others it keeps its length.
        for (int change = trial % 3; change >= 0; --change) {
            // Small values are the codes of records and types, and so get furthest.
            const char value = char(random() % (trial % 2 ? 20 : 256));
            damaged.replace(random() % damaged.size(), trial % 7 ? 1 : random() % 3, 1, value);
        }
        try {
            nrbf::read<Ledger>(damaged);
        } catch (const Error&) {
            ++refused;
        }
    }
    // Some damage leaves a readable stream, so not every trial is refused; the bound shows that
    // enough of the damage is noticed.
    EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace engine
