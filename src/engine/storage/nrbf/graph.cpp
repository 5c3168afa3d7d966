/*
 * Turns a stream into a flat Graph in one forward pass. parse() reads the header, then hands each
 * top-level record to readNode(), which fills a node through readSlots(); a record nested there
 * goes back to readNode() and leaves a link in its place. Classes and libraries are remembered as
 * they appear, because later records refer to them by number. Links may point forward, so they are
 * collected and checked at the end. Counts are limited before memory is set aside for them, and
 * malformed input throws.
 */
#include "engine/storage/nrbf/graph.h"

#include <cstring>
#include <optional>
#include <set>

#include "engine/core/error.h"
#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {
namespace {

constexpr std::size_t rankLimit = 32;
constexpr std::size_t memberLimit = 1024;

/// How a value is laid down: bare when it has a primitive type, otherwise as a record of its own.
using Bare = std::optional<Primitive>;

// Good for one parse(), which moves the graph out. It only views the bytes, so they must outlive
// it.
class Parser {
public:
    explicit Parser(std::string_view bytes) : bytes(bytes) {}

    Graph parse() {
        readHeader();
        for (RecordType type = nextRecordType(); type != RecordType::End; type = nextRecordType()) readNode(type, 0);
        // The root is the first link collected, so a missing root is caught here too.
        for (Link link : links) {
            if (!graph.nodes.contains(link.id)) throw Error("object {} is referred to but missing", link.id);
        }
        return std::move(graph);
    }

private:
    struct Metadata {
        std::shared_ptr<const ClassLayout> layout;
        // One entry per member, in order. An empty one means that the value arrives as a record
        // with its own type byte.
        std::vector<Bare> types;
    };

    [[noreturn]] void fail(std::string_view problem) const { throw Error("{} at byte {}", problem, offset); }

    std::string_view take(std::size_t count) {
        // Compared with what is left, because offset + count could wrap around. The offset never
        // passes the end, so the subtraction cannot.
        if (count > bytes.size() - offset) fail("the data is cut short");
        offset += count;
        return bytes.substr(offset - count, count);
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1)[0]); }

    // Lowest byte first, whatever the machine's order: 01 02 00 00 gives 513.
    std::int32_t int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(byte()) << shift;
        return static_cast<std::int32_t>(value);
    }

    std::size_t count(std::size_t limit) {
        const std::int32_t value = int32();
        if (value < 0 || std::size_t(value) > limit) fail("an impossible count");
        return value;
    }

    /// The length comes first, seven bits to a byte.
    std::string text() {
        std::uint64_t length = 0;
        // A set top bit means that another byte follows, up to five. AC 02 gives 44 + (2 << 7) =
        // 300.
        for (int shift = 0; shift <= 28; shift += 7) {
            const std::uint8_t part = byte();
            length |= std::uint64_t(part & 0x7f) << shift;
            // Capping at the full size keeps the length within size_t, and take() still refuses
            // it, because the length byte itself has already been consumed.
            if (part < 0x80) return std::string(take(std::min<std::uint64_t>(length, bytes.size())));
        }
        fail("an impossible text length");
    }

    void readHeader() {
        if (RecordType(byte()) != RecordType::Header) fail("not a save file: no header");
        graph.root = links.emplace_back(Link{int32()});
        int32();  // Names the headers of a remote call.
        if (int32() != majorVersion || int32() != minorVersion) fail("not a save file: an unknown version");
    }

    /// A library may be named before any record.
    RecordType nextRecordType() {
        auto type = RecordType(byte());
        for (; type == RecordType::Library; type = RecordType(byte())) {
            libraries.insert(int32());
            text();
        }
        return type;
    }

    void readLibraryId() {
        if (!libraries.contains(int32())) fail("an unknown library");
    }

    // Contents are read before the node is stored, so nested nodes enter the graph ahead of their
    // parent.
    Link readNode(RecordType type, int depth) {
        // Nesting recurses on the call stack, so the depth needs a bound.
        if (depth > depthLimit) fail("records are nested too deeply");
        const Link link{int32()};
        Node node;
        switch (type) {
            case RecordType::String: node.text = text(); break;
            // Carries no layout of its own, only the number of an earlier object whose class it
            // shares.
            case RecordType::ClassWithId: node = readInstance(knownClass(int32()), depth); break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes: node = readInstance(readClass(link, type), depth); break;
            case RecordType::Array: node = readGeneralArray(depth); break;
            case RecordType::PrimitiveArray:
            case RecordType::ObjectArray:
            case RecordType::StringArray: node = readPlainArray(type, depth); break;
            default: fail("an unexpected record");
        }
        spend(1);
        if (!graph.nodes.emplace(link.id, std::move(node)).second) fail("an object number is used twice");
        return link;
    }

    const Metadata& knownClass(std::int32_t id) const {
        auto found = classes.find(id);
        if (found == classes.end()) fail("an unknown class");
        return found->second;
    }

    const Metadata& readClass(Link link, RecordType type) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = text();
        layout->members.resize(count(memberLimit));
        for (std::string& member : layout->members) member = text();

        Metadata metadata{layout};
        // The type codes stand together in one block, and the details follow in member order.
        // take() moves past the whole block first, so readTypeDetails() reads from the right
        // place.
        for (char memberType : take(layout->members.size())) {
            metadata.types.push_back(readTypeDetails(MemberType(memberType)));
        }
        // System classes carry no library number.
        if (type == RecordType::ClassWithMembersAndTypes) readLibraryId();
        // A repeated number keeps the first layout here; readNode() then refuses the second node.
        return classes.emplace(link.id, std::move(metadata)).first->second;
    }

    // Only a primitive yields a type. The details of the others are read to move past them, and a
    // class must also name a known library.
    Bare readTypeDetails(MemberType type) {
        switch (type) {
            case MemberType::Primitive: return Primitive(byte());
            case MemberType::PrimitiveArray: byte(); return {};
            case MemberType::SystemClass: text(); return {};
            case MemberType::Class:
                text();
                readLibraryId();
                return {};
            case MemberType::String:
            case MemberType::Object:
            case MemberType::ObjectArray:
            case MemberType::StringArray: return {};
        }
        fail("an unknown member type");
    }

    // The metadata reference points into `classes`, which nested records may extend meanwhile. An
    // unordered_map keeps such references valid when it grows; a container that moves its elements
    // would not.
    Node readInstance(const Metadata& metadata, int depth) {
        Node node{.shape = Node::Shape::Instance, .layout = metadata.layout};
        const std::size_t total = metadata.types.size();
        // Paid before the loop, whose passes may each fill several slots with a run of nulls.
        spend(total);
        while (node.slots.size() < total) readSlots(node.slots, total, metadata.types[node.slots.size()], depth);
        return node;
    }

    Node readPlainArray(RecordType type, int depth) {
        const std::size_t length = count(valueLimit);
        const Bare element = type == RecordType::PrimitiveArray ? Bare(Primitive(byte())) : Bare();
        return readElements(Node::Shape::Array, length, element, depth);
    }

    Node readGeneralArray(int depth) {
        const auto shape = ArrayShape(byte());
        const std::size_t rank = count(rankLimit);
        if (shape > ArrayShape::RectangularOffset || rank == 0) fail("an unknown kind of array");

        std::size_t length = 1;
        // Each dimension is limited by what the earlier ones leave: after 1024, the next may be at
        // most 1048576 / 1024 = 1024. The product thus stays within valueLimit without overflow,
        // and the max avoids dividing by an earlier zero.
        for (std::size_t i = 0; i < rank; ++i) length *= count(valueLimit / std::max<std::size_t>(length, 1));
        bool plain = rank == 1;
        if (shape >= ArrayShape::SingleOffset) {
            // Each lower bound has to be read even after one is not zero; &= does not
            // short-circuit, as && would.
            for (std::size_t i = 0; i < rank; ++i) plain &= int32() == 0;
        }
        const Bare element = readTypeDetails(MemberType(byte()));
        // Jagged arrays of one dimension that count from 0 are plain as well, since their elements
        // are just records.
        return readElements(plain ? Node::Shape::Array : Node::Shape::Grid, length, element, depth);
    }

    Node readElements(Node::Shape shape, std::size_t length, Bare element, int depth) {
        spend(length);
        Node node{.shape = shape};
        while (node.slots.size() < length) readSlots(node.slots, length, element, depth);
        return node;
    }

    /// Adds one value, or a run of nulls, on the way to `total`.
    void readSlots(std::vector<Slot>& slots, std::size_t total, Bare bare, int depth) {
        // Bare values have no record type in front, so none may be read here.
        if (bare) return slots.push_back(primitive(*bare));

        switch (const RecordType type = nextRecordType()) {
            case RecordType::Null: return slots.push_back({});
            case RecordType::Reference: return slots.push_back(links.emplace_back(Link{int32()}));
            case RecordType::TypedPrimitive: return slots.push_back(primitive(Primitive(byte())));
            case RecordType::ShortNullRun:
            case RecordType::LongNullRun: {
                const std::size_t run = type == RecordType::ShortNullRun ? byte() : count(valueLimit);
                // With 8 of 10 slots filled, a run of 3 is refused, so a node never gets more
                // slots than were paid for.
                if (run == 0 || run > total - slots.size()) fail("a run of nulls does not fit");
                return slots.resize(slots.size() + run);
            }
            // The nested record becomes a node of its own, and the slot holds only the link to it.
            default: return slots.push_back(readNode(type, depth + 1));
        }
    }

    Slot primitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return byte() != 0;
            case Primitive::Int32: return int32();
            case Primitive::Single: {
                // The bits are put together as an integer first, which makes the result
                // independent of the machine's byte order.
                const std::int32_t bits = int32();
                float value;
                std::memcpy(&value, &bits, sizeof value);
                return value;
            }
            // The value is dropped, but its bytes must be passed over exactly or whatever follows
            // is misread.
            default: skipPrimitive(type); return ForeignPrimitive{};
        }
    }

    void skipPrimitive(Primitive type) {
        switch (type) {
            case Primitive::Byte:
            case Primitive::SByte: take(1); break;
            case Primitive::Int16:
            case Primitive::UInt16: take(2); break;
            case Primitive::UInt32: take(4); break;
            case Primitive::Double:
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: take(8); break;
            // Stored as text, so its length varies.
            case Primitive::Decimal: text(); break;
            case Primitive::Char: {
                const std::uint8_t lead = byte();  // UTF-8.
                // The lead byte tells how many more follow: E2 passes the first two tests and
                // takes 2, while plain ASCII takes none.
                take((lead >= 0xc0) + (lead >= 0xe0) + (lead >= 0xf0));
                break;
            }
            default: fail("an unknown primitive type");
        }
    }

    // One budget for the whole stream: each node costs 1, plus 1 for each member or element.
    // Without it, a few bytes of null runs, repeated, could unfold into huge arrays.
    void spend(std::size_t values) {
        if (values > valuesLeft) fail("too many values");
        valuesLeft -= values;
    }

    std::string_view bytes;
    std::size_t offset = 0;
    std::size_t valuesLeft = valueLimit;
    std::set<std::int32_t> libraries;
    std::unordered_map<std::int32_t, Metadata> classes;
    // Includes the root and the references, but not links to nested records, whose nodes are
    // stored as they are read.
    std::vector<Link> links;
    Graph graph;
};

}  // namespace

Graph Graph::parse(std::string_view bytes) {
    return Parser(bytes).parse();
}

}  // namespace engine::nrbf
