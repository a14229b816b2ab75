#include "engine/formats/nrbf/NrbfLists.h"
#include "engine/formats/nrbf/NrbfReader.h"
#include "engine/formats/nrbf/NrbfValue.h"
#include "engine/formats/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace velmo::nrbf;

namespace {

constexpr const char* GAME_LIBRARY = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using Bytes = std::vector<uint8_t>;

// Little builder for hand-made streams; every multi-byte number is little-endian as on disk.
struct Stream {
    Bytes b;
    Stream& U8(int v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Stream& I32(int32_t v) {
        for (int k = 0; k < 4; ++k)
            U8(static_cast<int>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    Stream& Raw(std::initializer_list<int> bytes) {
        for (int v : bytes)
            U8(v);
        return *this;
    }
    Stream& Str(const std::string& s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            U8(static_cast<int>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        U8(static_cast<int>(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Header(int32_t root = 1, int32_t major = 1) { return U8(0).I32(root).I32(-1).I32(major).I32(0); }
    Stream& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    Stream& String(int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    Stream& End() { return U8(11); }
    // A class in library 2 with one member of the given binary type (no additional info) and no value yet.
    Stream& OneMemberClass(int32_t id, int binaryType) {
        return U8(5).I32(id).Str("C").I32(1).Str("m").U8(binaryType).I32(2);
    }
};

NrbfReadResult Read(const Bytes& bytes, NrbfLimits limits = {}) {
    return NrbfReader(limits).Read(bytes);
}

Bytes WriteOk(const NrbfValue& root) {
    NrbfWriteResult w = NrbfWriter().Write(root);
    EXPECT_TRUE(w.Ok()) << w.error;
    return w.bytes;
}

// Decoding and encoding again must give exactly the same bytes.
void ExpectReencodesIdentically(const Bytes& bytes) {
    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    NrbfWriteResult again = NrbfWriter().Write(*r.root);
    ASSERT_TRUE(again.Ok()) << again.error;
    EXPECT_EQ(again.bytes, bytes);
}

NrbfValuePtr MakeStringVar(const std::string& key, const std::string& value) {
    auto v = NrbfValue::MakeClass("StringVar", GAME_LIBRARY);
    v->AddString("key", key).AddString("value", value);
    return v;
}

// The main save data as the game stores it, fields in declaration order.
NrbfValuePtr MakeSaveData() {
    auto vars = NrbfLists::MakeClassList("StringVar", GAME_LIBRARY,
                                         {MakeStringVar("ch1_cinemaStep", "6"),
                                          MakeStringVar("general_name", "Zuzu"), MakeStringVar("flag", "")});
    auto achievements = NrbfLists::MakeStringList({"WatchTV", "CompletePrologue"});
    auto root = NrbfValue::MakeClass("VelmoSaveData", GAME_LIBRARY);
    root->AddString("version", "1.0.3")
        .AddPrimitive("saveDataVersion", NrbfPrimitive::Int32(2))
        .AddString("activeLanguage", std::nullopt)
        .AddPrimitive("resolutionIndex", NrbfPrimitive::Int32(-1))
        .AddPrimitive("masterSoundVolume", NrbfPrimitive::Single(1.0f))
        .AddPrimitive("masterMusicVolume", NrbfPrimitive::Single(0.25f))
        .AddPrimitive("buttonOpacity", NrbfPrimitive::Int32(10))
        .AddPrimitive("lastSaveSlotIndex", NrbfPrimitive::Int32(3))
        .AddString("keyBindingData", "")
        .AddPrimitive("rumble", NrbfPrimitive::Boolean(true))
        .Add("universalVariables", NrbfLists::ListType("StringVar", GAME_LIBRARY), vars)
        .Add("unlockedAchievements", NrbfLists::ListType("System.String", NrbfLists::CORE_LIBRARY),
             achievements);
    return root;
}

} // namespace

// One class, one int, one string, derived by hand from the record layouts.
TEST(FormatsNrbf, TinyClassMatchesHandMadeBytes) {
    const Bytes expected = {
        0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00,                                                                   // header
        0x0C, 0x02, 0x00, 0x00, 0x00, 0x04, 'G',  'a',  'm',  'e',                          // library 2
        0x05, 0x01, 0x00, 0x00, 0x00, 0x04, 'T',  'i',  'n',  'y',  0x02, 0x00, 0x00, 0x00, // class 1
        0x05, 'c',  'o',  'u',  'n',  't',  0x04, 'n',  'a',  'm',  'e',                    // names
        0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00,      // Primitive, String; Int32; library 2
        0x07, 0x00, 0x00, 0x00,                        // count = 7
        0x06, 0x03, 0x00, 0x00, 0x00, 0x02, 'a',  'b', // name = string 3 "ab"
        0x0B,
    };
    auto tiny = NrbfValue::MakeClass("Tiny", "Game");
    tiny->AddPrimitive("count", NrbfPrimitive::Int32(7)).AddString("name", "ab");
    EXPECT_EQ(WriteOk(*tiny), expected);

    NrbfReadResult r = Read(expected);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.root->className, "Tiny");
    EXPECT_EQ(r.root->libraryName, "Game");
    ASSERT_EQ(r.root->members.size(), 2u);
    EXPECT_EQ(r.root->members[0].type.binaryType, BinaryType::Primitive);
    EXPECT_EQ(r.root->PrimitiveMember("count")->AsInt32(), 7);
    EXPECT_EQ(r.root->StringMember("name"), "ab");
}

// Nested objects are references whose records follow breadth first; the second object of a class reuses
// the first one's layout; trailing nulls fold into one run.
TEST(FormatsNrbf, NestedObjectsFollowAsReferencedRecords) {
    const Bytes expected = {
        0x00,
        0x01,
        0x00,
        0x00,
        0x00,
        0xFF,
        0xFF,
        0xFF,
        0xFF,
        0x01,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x00,
        0x0C,
        0x02,
        0x00,
        0x00,
        0x00,
        0x04,
        'G',
        'a',
        'm',
        'e',
        // Holder 1 { items: object array } -> reference to 3
        0x05,
        0x01,
        0x00,
        0x00,
        0x00,
        0x06,
        'H',
        'o',
        'l',
        'd',
        'e',
        'r',
        0x01,
        0x00,
        0x00,
        0x00,
        0x05,
        'i',
        't',
        'e',
        'm',
        's',
        0x05,
        0x02,
        0x00,
        0x00,
        0x00,
        0x09,
        0x03,
        0x00,
        0x00,
        0x00,
        // array 3 of 5: refs 4 and 5, then three nulls
        0x10,
        0x03,
        0x00,
        0x00,
        0x00,
        0x05,
        0x00,
        0x00,
        0x00,
        0x09,
        0x04,
        0x00,
        0x00,
        0x00,
        0x09,
        0x05,
        0x00,
        0x00,
        0x00,
        0x0D,
        0x03,
        // Point 4 { x: Int32 = 1 }
        0x05,
        0x04,
        0x00,
        0x00,
        0x00,
        0x05,
        'P',
        'o',
        'i',
        'n',
        't',
        0x01,
        0x00,
        0x00,
        0x00,
        0x01,
        'x',
        0x00,
        0x08,
        0x02,
        0x00,
        0x00,
        0x00,
        0x01,
        0x00,
        0x00,
        0x00,
        // Point 5 with the layout of 4, x = 2
        0x01,
        0x05,
        0x00,
        0x00,
        0x00,
        0x04,
        0x00,
        0x00,
        0x00,
        0x02,
        0x00,
        0x00,
        0x00,
        0x0B,
    };
    auto point = [](int32_t x) {
        auto p = NrbfValue::MakeClass("Point", "Game");
        p->AddPrimitive("x", NrbfPrimitive::Int32(x));
        return p;
    };
    auto holder = NrbfValue::MakeClass("Holder", "Game");
    holder->Add("items", NrbfMemberType::ObjectArray(),
                NrbfValue::MakeObjectArray({point(1), point(2), nullptr, nullptr, nullptr}));
    EXPECT_EQ(WriteOk(*holder), expected);
    ExpectReencodesIdentically(expected);
}

TEST(FormatsNrbf, SaveDataRoundTripIsByteIdentical) {
    Bytes bytes = WriteOk(*MakeSaveData());
    ExpectReencodesIdentically(bytes);

    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    const NrbfValue& save = *r.root;
    EXPECT_EQ(save.className, "VelmoSaveData");
    EXPECT_EQ(save.libraryName, GAME_LIBRARY);
    std::vector<std::string> names;
    for (const auto& m : save.members)
        names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"version", "saveDataVersion", "activeLanguage",
                                               "resolutionIndex", "masterSoundVolume", "masterMusicVolume",
                                               "buttonOpacity", "lastSaveSlotIndex", "keyBindingData",
                                               "rumble", "universalVariables", "unlockedAchievements"}));
    EXPECT_EQ(save.StringMember("version"), "1.0.3");
    EXPECT_EQ(save.PrimitiveMember("saveDataVersion")->AsInt32(), 2);
    ASSERT_NE(save.FindMember("activeLanguage"), nullptr);
    EXPECT_EQ(save.FindMember("activeLanguage")->value, nullptr);
    EXPECT_EQ(save.FindMember("activeLanguage")->type.binaryType, BinaryType::String);
    EXPECT_EQ(save.PrimitiveMember("resolutionIndex")->AsInt32(), -1);
    EXPECT_EQ(save.PrimitiveMember("masterSoundVolume")->AsSingle(), 1.0f);
    EXPECT_EQ(save.PrimitiveMember("masterMusicVolume")->AsSingle(), 0.25f);
    EXPECT_EQ(save.PrimitiveMember("lastSaveSlotIndex")->AsInt32(), 3);
    EXPECT_EQ(save.StringMember("keyBindingData"), "");
    EXPECT_EQ(save.PrimitiveMember("rumble")->AsBoolean(), true);

    const NrbfValue* vars = save.MemberValue("universalVariables");
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(vars->className,
              "System.Collections.Generic.List`1[[StringVar, Assembly-CSharp, Version=0.0.0.0, "
              "Culture=neutral, PublicKeyToken=null]]");
    EXPECT_TRUE(vars->libraryName.empty());
    EXPECT_EQ(vars->FindMember("_items")->type.className, "StringVar[]");
    auto items = NrbfLists::Items(*vars);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ((*items)[1]->className, "StringVar");
    EXPECT_EQ((*items)[1]->StringMember("key"), "general_name");
    EXPECT_EQ((*items)[1]->StringMember("value"), "Zuzu");
    EXPECT_EQ((*items)[2]->StringMember("value"), "");

    const NrbfValue* achievements = save.MemberValue("unlockedAchievements");
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->className, "System.Collections.Generic.List`1[[System.String, mscorlib, "
                                       "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    auto earned = NrbfLists::Items(*achievements);
    ASSERT_TRUE(earned.has_value());
    ASSERT_EQ(earned->size(), 2u);
    EXPECT_EQ((*earned)[1]->text, "CompletePrologue");
    EXPECT_EQ(achievements->MemberValue("_items")->arrayKind, ArrayRecordKind::SingleString);
}

TEST(FormatsNrbf, EmptyListsRoundTrip) {
    auto root = NrbfValue::MakeClass("VelmoSaveData", GAME_LIBRARY);
    root->Add("universalVariables", NrbfLists::ListType("StringVar", GAME_LIBRARY),
              NrbfLists::MakeClassList("StringVar", GAME_LIBRARY, {}))
        .Add("unlockedAchievements", NrbfLists::ListType("System.String", NrbfLists::CORE_LIBRARY),
             NrbfLists::MakeStringList({}));
    Bytes bytes = WriteOk(*root);
    ExpectReencodesIdentically(bytes);
    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(NrbfLists::Items(*r.root->MemberValue("universalVariables"))->size(), 0u);
    EXPECT_EQ(NrbfLists::Items(*r.root->MemberValue("unlockedAchievements"))->size(), 0u);
}

// The backing array may be longer than the list; a size beyond it is not a list.
TEST(FormatsNrbf, ListItemsHonourSize) {
    auto list = NrbfLists::MakeStringList({"a", "b"});
    auto& items = list->members[0].value;
    items->elements.push_back(nullptr);
    items->elements.push_back(nullptr);
    ASSERT_EQ(NrbfLists::Items(*list)->size(), 2u);
    list->members[1].value = NrbfValue::MakePrimitive(NrbfPrimitive::Int32(5));
    EXPECT_FALSE(NrbfLists::Items(*list).has_value());
    list->members[1].value = NrbfValue::MakePrimitive(NrbfPrimitive::Int32(-1));
    EXPECT_FALSE(NrbfLists::Items(*list).has_value());
    EXPECT_FALSE(NrbfLists::Items(*NrbfValue::MakeClass("Other", "")).has_value());
}

// Every primitive type, both as a typed member (raw) and boxed in an object member, keeps its exact bits.
TEST(FormatsNrbf, PrimitivesKeepTheirExactValue) {
    const std::vector<NrbfPrimitive> values = {
        NrbfPrimitive::Boolean(false),
        NrbfPrimitive::Byte(255),
        NrbfPrimitive::SByte(-128),
        NrbfPrimitive::Char(u'A'),
        NrbfPrimitive::Char(u'\u00E9'),
        NrbfPrimitive::Char(u'\u20AC'),
        NrbfPrimitive::Int16(-2),
        NrbfPrimitive::UInt16(65535),
        NrbfPrimitive::Int32(INT32_MIN),
        NrbfPrimitive::UInt32(0xDEADBEEF),
        NrbfPrimitive::Int64(INT64_MIN),
        NrbfPrimitive::UInt64(UINT64_MAX),
        NrbfPrimitive::Single(-0.0f),
        NrbfPrimitive::Single(std::bit_cast<float>(0x7FC01234u)),
        NrbfPrimitive::Double(std::nextafter(1.0, 2.0)),
        NrbfPrimitive::TimeSpan(-36000000000),
        NrbfPrimitive::DateTime(0x48D1F2E3A4B5C6D7ull),
        NrbfPrimitive::Decimal("-12.50"),
    };
    auto root = NrbfValue::MakeClass("AllTypes", "Game");
    for (size_t i = 0; i < values.size(); ++i) {
        root->AddPrimitive("raw" + std::to_string(i), values[i]);
        root->Add("boxed" + std::to_string(i), NrbfMemberType::Object(), NrbfValue::MakePrimitive(values[i]));
    }
    Bytes bytes = WriteOk(*root);
    ExpectReencodesIdentically(bytes);
    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(r.root->PrimitiveMember("raw" + std::to_string(i)), values[i]) << i;
        EXPECT_EQ(r.root->PrimitiveMember("boxed" + std::to_string(i)), values[i]) << i;
    }
}

TEST(FormatsNrbf, ArraysOfEveryRecordKindRoundTrip) {
    auto root = NrbfValue::MakeClass("Arrays", "Game");
    auto text = NrbfValue::MakeString("shared");
    std::vector<NrbfValuePtr> many(300, nullptr);
    many[299] = text;
    auto grid = NrbfValue::MakeBinaryArray(NrbfMemberType::Primitive(PrimitiveType::Int16), {});
    grid->binaryArrayType = BinaryArrayType::Rectangular;
    grid->lengths = {2, 3};
    for (int16_t v = 0; v < 6; ++v)
        grid->primitives.push_back(NrbfPrimitive::Int16(v));
    root->Add("strings", NrbfMemberType::StringArray(), NrbfValue::MakeStringArray({text, nullptr, text}))
        .Add("objects", NrbfMemberType::ObjectArray(), NrbfValue::MakeObjectArray(many))
        .Add("bytes", NrbfMemberType::PrimitiveArray(PrimitiveType::Byte),
             NrbfValue::MakePrimitiveArray(PrimitiveType::Byte,
                                           {NrbfPrimitive::Byte(1), NrbfPrimitive::Byte(2)}))
        .Add("chars", NrbfMemberType::PrimitiveArray(PrimitiveType::Char),
             NrbfValue::MakePrimitiveArray(PrimitiveType::Char, {NrbfPrimitive::Char(u'\u00FC')}))
        .Add("grid", NrbfMemberType::SystemClass("System.Int16[,]"), grid)
        .Add("generalStrings", NrbfMemberType::StringArray(),
             NrbfValue::MakeBinaryArray(NrbfMemberType::String(), {NrbfValue::MakeString("x")}));
    Bytes bytes = WriteOk(*root);
    ExpectReencodesIdentically(bytes);

    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    const NrbfValue* strings = r.root->MemberValue("strings");
    ASSERT_EQ(strings->elements.size(), 3u);
    EXPECT_EQ(strings->elements[1], nullptr);
    // One string object referenced three times stays one node.
    EXPECT_EQ(strings->elements[0], strings->elements[2]);
    EXPECT_EQ(r.root->MemberValue("objects")->elements[299], strings->elements[0]);
    EXPECT_EQ(r.root->MemberValue("objects")->elements[298], nullptr);
    EXPECT_EQ(r.root->MemberValue("chars")->primitives[0].AsChar(), u'\u00FC');
    const NrbfValue* readGrid = r.root->MemberValue("grid");
    EXPECT_EQ(readGrid->lengths, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(readGrid->primitives[5].AsInt16(), 5);
}

TEST(FormatsNrbf, SharedObjectIsWrittenOnceAndStaysShared) {
    auto shared = MakeStringVar("k", "v");
    auto root = NrbfValue::MakeClass("Pair", "Game");
    root->Add("a", NrbfMemberType::Class("StringVar", "Game"), shared)
        .Add("b", NrbfMemberType::Class("StringVar", "Game"), shared);
    Bytes bytes = WriteOk(*root);
    ExpectReencodesIdentically(bytes);
    NrbfReadResult r = Read(bytes);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.root->members[0].value, r.root->members[1].value);
}

// Layouts a standard serializer produces that this writer never does: an inline value-type object with a
// negative id, a library record right before its first use inside a value, a boxed primitive in an object
// array, a long null run, and a forward reference to a later string.
TEST(FormatsNrbf, ReadsStandardLayoutsTheWriterDoesNotUse) {
    Stream s;
    s.Header()
        .Library(2, "Game")
        .U8(5)
        .I32(1)
        .Str("Outer")
        .I32(2)
        .Str("pos")
        .Str("objs")
        .Raw({4, 5})
        .Str("Vec")
        .I32(2)
        .I32(2)
        // pos: an inline struct declared in a library that is only now introduced
        .Library(3, "Other")
        .U8(5)
        .I32(-4)
        .Str("Vec")
        .I32(1)
        .Str("x")
        .U8(0)
        .U8(11)
        .I32(3)
        .I32(std::bit_cast<int32_t>(2.5f))
        // objs: reference to array 5
        .U8(9)
        .I32(5)
        .U8(16)
        .I32(5)
        .I32(300)
        .U8(8)
        .U8(8)
        .I32(42)
        .U8(14)
        .I32(298)
        .U8(9)
        .I32(6)
        .String(6, "late")
        .End();
    NrbfReadResult r = Read(s.b);
    ASSERT_TRUE(r.Ok()) << r.error;
    const NrbfValue* pos = r.root->MemberValue("pos");
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->libraryName, "Other");
    EXPECT_EQ(pos->PrimitiveMember("x")->AsSingle(), 2.5f);
    const NrbfValue* objs = r.root->MemberValue("objs");
    ASSERT_EQ(objs->elements.size(), 300u);
    EXPECT_EQ(objs->elements[0]->primitive.AsInt32(), 42);
    EXPECT_EQ(objs->elements[1], nullptr);
    EXPECT_EQ(objs->elements[299]->text, "late");

    // What the writer makes of it is stable from then on.
    NrbfWriteResult w = NrbfWriter().Write(*r.root);
    ASSERT_TRUE(w.Ok()) << w.error;
    ExpectReencodesIdentically(w.bytes);
}

// Every proper prefix of a valid stream is refused, and so is each byte of it changed, unless the change
// still gives a valid stream, which must then re-encode stably.
TEST(FormatsNrbf, DamagedSaveDataNeverCrashes) {
    const Bytes bytes = WriteOk(*MakeSaveData());
    for (size_t n = 0; n < bytes.size(); ++n) {
        NrbfReadResult r = Read(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        EXPECT_FALSE(r.Ok()) << "prefix of " << n << " bytes";
        EXPECT_NE(r.error.find("at byte "), std::string::npos) << r.error;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        for (int delta : {1, 0x80, 0xFF}) {
            Bytes damaged = bytes;
            damaged[i] = static_cast<uint8_t>(damaged[i] + delta);
            NrbfReadResult r = Read(damaged);
            if (!r.Ok()) continue;
            NrbfWriteResult w = NrbfWriter().Write(*r.root);
            ASSERT_TRUE(w.Ok()) << "byte " << i << ": " << w.error;
            ExpectReencodesIdentically(w.bytes);
        }
}

struct DamagedCase {
    const char* name;
    Bytes bytes;
    const char* error;
    long offset; // -1: not checked
};

TEST(FormatsNrbf, RejectsDamagedStreams) {
    auto deepInline = [] {
        Stream s;
        s.Header();
        for (int i = 0; i < 100; ++i)
            s.U8(16).I32(i + 1).I32(1);
        s.U8(10);
        return s.End().b;
    };
    auto deepChain = [] {
        Stream s;
        s.Header();
        for (int i = 1; i <= 70; ++i)
            s.U8(16).I32(i).I32(1).U8(9).I32(i + 1);
        return s.U8(16).I32(71).I32(0).End().b;
    };
    const std::vector<DamagedCase> cases = {
        {"empty", {}, "truncated", 0},
        {"not a stream", Stream().U8(5).I32(1).b, "not a serialized object stream", 0},
        {"version 2", Stream().Header(1, 2).String(1, "a").End().b, "unsupported format version 2.0", 9},
        {"unknown record", Stream().Header().U8(99).b, "unknown record type 99", 17},
        {"remoting record", Stream().Header().U8(21).b, "(MethodCall) is not supported", 17},
        {"untyped class", Stream().Header().U8(3).b, "(ClassWithMembers) is not supported", 17},
        {"reference at top level", Stream().Header().U8(9).I32(1).End().b, "not allowed at the top level",
         17},
        {"no end record", Stream().Header().String(1, "a").b, "truncated", 24},
        {"trailing bytes", Stream().Header().String(1, "a").End().U8(0).b, "1 bytes follow the end", 25},
        {"huge string length", Stream().Header().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).b,
         "exceeds the limit", 22},
        {"string past the end", Stream().Header().U8(6).I32(1).Raw({0x0A, 'a'}).b, "runs past the end", 22},
        {"length prefix too long", Stream().Header().U8(6).I32(1).Raw({0x80, 0x80, 0x80, 0x80, 0x10}).b,
         "out of range", 22},
        {"overlong length prefix", Stream().Header().U8(6).I32(1).Raw({0x81, 0x00}).End().b, "shortest form",
         22},
        {"bad UTF-8", Stream().Header().String(1, "\xC0\xAF").End().b, "not valid UTF-8", 22},
        {"surrogate in UTF-8", Stream().Header().String(1, "\xED\xA0\x80").End().b, "not valid UTF-8", 22},
        {"object id 0", Stream().Header(0).String(0, "a").End().b, "invalid object id 0", 18},
        {"negative string id", Stream().Header(-3).String(-3, "a").End().b, "invalid object id -3", 18},
        {"negative array length", Stream().Header().U8(17).I32(1).I32(-1).End().b, "negative array length -1",
         22},
        {"huge array length", Stream().Header().U8(16).I32(1).I32(0x7FFFFFFF).End().b, "exceeds the limit",
         22},
        {"primitive array past the end", Stream().Header().U8(15).I32(1).I32(1000).U8(8).I32(0).End().b,
         "does not fit", 27},
        {"array primitive type String", Stream().Header().U8(15).I32(1).I32(0).U8(18).End().b,
         "invalid primitive type 18", 26},
        {"negative member count", Stream().Header().Library(2, "G").U8(5).I32(1).Str("C").I32(-1).b,
         "negative member count -1", 31},
        {"huge member count", Stream().Header().Library(2, "G").U8(5).I32(1).Str("C").I32(0x7FFFFFFF).b,
         "exceeds the limit", 31},
        {"member count past the end",
         Stream().Header().Library(2, "G").U8(5).I32(1).Str("C").I32(100).End().b, "does not fit", 31},
        {"unknown binary type", Stream().Header().Library(2, "G").OneMemberClass(1, 9).b,
         "unknown binary type 9", 37},
        {"primitive type 4",
         Stream().Header().Library(2, "G").U8(5).I32(1).Str("C").I32(1).Str("m").U8(0).U8(4).b,
         "invalid primitive type 4", 38},
        {"library never defined", Stream().Header().U8(5).I32(1).Str("C").I32(0).I32(7).End().b,
         "names library id 7, which is not defined before it", 28},
        {"empty class name", Stream().Header().U8(4).I32(1).Str("").I32(0).End().b, "class name is empty",
         22},
        {"empty library name", Stream().Header().Library(2, "").b, "has an empty name", 22},
        {"duplicate object id", Stream().Header().String(1, "a").String(1, "b").End().b,
         "object id 1 is defined twice", 25},
        {"duplicate library id", Stream().Header().Library(2, "G").Library(2, "H").b,
         "library id 2 is defined twice", 25},
        {"dangling reference", Stream().Header().Library(2, "G").OneMemberClass(1, 2).U8(9).I32(5).End().b,
         "reference to object 5, which the stream never defines", 42},
        {"root never defined", Stream().Header(9).String(1, "a").End().b, "root object 9", 1},
        {"unreachable object", Stream().Header().String(1, "a").String(2, "b").End().b,
         "object 2 is not reachable from the root", 24},
        {"reference cycle",
         Stream()
             .Header()
             .Library(2, "G")
             .OneMemberClass(1, 2)
             .U8(9)
             .I32(3)
             .U8(1)
             .I32(3)
             .I32(1)
             .U8(9)
             .I32(1)
             .End()
             .b,
         "reference cycle", 24},
        {"self reference", Stream().Header().U8(16).I32(1).I32(1).U8(9).I32(1).End().b, "reference cycle",
         17},
        {"unknown layout", Stream().Header().U8(1).I32(1).I32(7).End().b, "layout of object 7", 22},
        {"layout of a string", Stream().Header().String(1, "a").U8(1).I32(2).I32(1).End().b,
         "layout of object 1", 29},
        {"null run in a class", Stream().Header().Library(2, "G").OneMemberClass(1, 2).U8(13).U8(2).End().b,
         "outside any array", 42},
        {"null run overruns", Stream().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End().b,
         "overruns the array", 26},
        {"null run of zero", Stream().Header().U8(16).I32(1).I32(2).U8(14).I32(0).End().b, "null run of 0",
         26},
        {"negative null run", Stream().Header().U8(16).I32(1).I32(2).U8(14).I32(-5).End().b, "null run of -5",
         26},
        {"boolean 2",
         Stream()
             .Header()
             .Library(2, "G")
             .U8(5)
             .I32(1)
             .Str("C")
             .I32(1)
             .Str("m")
             .U8(0)
             .U8(1)
             .I32(2)
             .U8(2)
             .End()
             .b,
         "neither 0 nor 1", 43},
        {"string member references an array",
         Stream().Header().Library(2, "G").OneMemberClass(1, 1).U8(9).I32(3).U8(16).I32(3).I32(0).End().b,
         "declared as string", 42},
        {"boxed primitive in a string member",
         Stream().Header().Library(2, "G").OneMemberClass(1, 1).U8(8).U8(8).I32(1).End().b, "boxed primitive",
         42},
        {"class inside a string array",
         Stream().Header().U8(17).I32(1).I32(1).U8(4).I32(2).Str("C").I32(0).End().b, "declared as string",
         26},
        {"string array member holds an object array",
         Stream().Header().Library(2, "G").OneMemberClass(1, 6).U8(16).I32(3).I32(0).End().b,
         "declared as string array", 42},
        {"lower bounds", Stream().Header().U8(7).I32(1).U8(3).b, "lower bounds are not supported", 22},
        {"rank 0", Stream().Header().U8(7).I32(1).U8(0).I32(0).b, "rank 0 is out of range", 23},
        {"single array of rank 2", Stream().Header().U8(7).I32(1).U8(0).I32(2).b, "must have rank 1", 23},
        {"surrogate char", Stream().Header().U8(15).I32(1).I32(1).U8(3).Raw({0xED, 0xA0, 0x80}).End().b,
         "char is not a valid", 27},
        {"bad decimal", Stream().Header().U8(15).I32(1).I32(1).U8(5).Str("1e5").End().b, "not a decimal", 27},
        {"inline records nested too deep", deepInline(), "nested deeper than 64", -1},
        {"references nested too deep", deepChain(), "nested deeper than 64", -1},
    };
    for (const auto& c : cases) {
        NrbfReadResult r = Read(c.bytes);
        EXPECT_FALSE(r.Ok()) << c.name;
        EXPECT_EQ(r.root, nullptr) << c.name;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
        if (c.offset >= 0) {
            std::string at = "at byte " + std::to_string(c.offset) + ":";
            EXPECT_EQ(r.error.rfind(at, 0), 0u) << c.name << ": " << r.error;
        }
    }
}

// Null runs cost almost no bytes, so the element budget is what stops a tiny file from asking for a lot.
TEST(FormatsNrbf, LimitsBoundWhatATinyStreamCanAskFor) {
    NrbfLimits limits;
    limits.maxTotalElements = 1000;
    Stream s;
    s.Header().U8(16).I32(1).I32(2).U8(9).I32(2).U8(9).I32(3);
    s.U8(16).I32(2).I32(600).U8(14).I32(600);
    s.U8(16).I32(3).I32(600).U8(14).I32(600).End();
    NrbfReadResult r = Read(s.b, limits);
    EXPECT_NE(r.error.find("1000 elements in all"), std::string::npos) << r.error;

    limits = {};
    limits.maxTotalMembers = 10;
    Stream layouts;
    layouts.Header().U8(16).I32(1).I32(3);
    layouts.U8(4)
        .I32(2)
        .Str("C")
        .I32(4)
        .Str("a")
        .Str("b")
        .Str("c")
        .Str("d")
        .Raw({2, 2, 2, 2})
        .Raw({10, 10, 10, 10});
    layouts.U8(1).I32(3).I32(2).Raw({10, 10, 10, 10});
    layouts.U8(1).I32(4).I32(2).Raw({10, 10, 10, 10}).End();
    r = Read(layouts.b, limits);
    EXPECT_NE(r.error.find("10 members in all"), std::string::npos) << r.error;

    limits = {};
    limits.maxStreamBytes = 10;
    EXPECT_NE(Read(Stream().Header().String(1, "a").End().b, limits).error.find("exceeds the limit"),
              std::string::npos);
}

TEST(FormatsNrbf, WriterRefusesGraphsTheReaderWouldRefuse) {
    auto withMember = [](NrbfMemberType type, NrbfValuePtr value) {
        auto c = NrbfValue::MakeClass("C", "Game");
        c->Add("m", std::move(type), std::move(value));
        return c;
    };
    auto cycle = NrbfValue::MakeObjectArray({});
    cycle->elements.push_back(cycle);
    auto badGrid = NrbfValue::MakeBinaryArray(NrbfMemberType::String(), {nullptr});
    badGrid->lengths = {2};
    auto mixed = NrbfValue::MakePrimitiveArray(PrimitiveType::Int32, {NrbfPrimitive::Int64(1)});
    auto deep = NrbfValue::MakeObjectArray({});
    for (int i = 0; i < 70; ++i)
        deep = NrbfValue::MakeObjectArray({deep});
    const std::vector<std::pair<NrbfValuePtr, const char*>> cases = {
        {cycle, "reference cycle"},
        {deep, "nested deeper than 64"},
        {withMember(NrbfMemberType::Primitive(PrimitiveType::Int32), NrbfValue::MakeString("7")),
         "Int32 primitive"},
        {withMember(NrbfMemberType::Primitive(PrimitiveType::Int32), nullptr), "Int32 primitive"},
        {withMember(NrbfMemberType::String(), NrbfValue::MakePrimitive(NrbfPrimitive::Int32(1))),
         "does not allow"},
        {withMember(NrbfMemberType::StringArray(), NrbfValue::MakeObjectArray({})), "does not allow"},
        {withMember(NrbfMemberType::Class("X", ""), nullptr), "without a library"},
        {withMember(NrbfMemberType::Primitive(PrimitiveType::String), nullptr),
         "declared with primitive type"},
        {withMember(NrbfMemberType::String(), NrbfValue::MakeString("\xFF")), "not valid UTF-8"},
        {withMember(NrbfMemberType::Object(), NrbfValue::MakePrimitive(NrbfPrimitive::Char(0xD800))),
         "lone surrogate"},
        {withMember(NrbfMemberType::Object(), NrbfValue::MakePrimitive(NrbfPrimitive::Decimal("1,5"))),
         "not a decimal"},
        {withMember(NrbfMemberType::Object(), badGrid), "dimensions give 2 elements but it holds 1"},
        {withMember(NrbfMemberType::Object(), mixed), "Int64 value sits in an array of Int32"},
        {NrbfValue::MakeClass("", "Game"), "no class name"},
        {NrbfValue::MakePrimitive(NrbfPrimitive::Int32(1)), "root must be"},
    };
    for (const auto& [graph, error] : cases) {
        NrbfWriteResult w = NrbfWriter().Write(*graph);
        EXPECT_FALSE(w.Ok()) << error;
        EXPECT_TRUE(w.bytes.empty()) << error;
        EXPECT_NE(w.error.find(error), std::string::npos) << w.error;
    }
    cycle->elements.clear();
}
