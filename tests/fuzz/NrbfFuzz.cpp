// Fuzz target for the save-file object stream: whatever the reader accepts must be writable, and what the
// writer makes of it must read back and re-encode to the same bytes.
//
// Built with -DVELMO_NRBF_SEEDS instead, this file is a small program that writes a seed corpus made by the
// writer into the folder given as its argument.
#include "engine/formats/nrbf/NrbfLists.h"
#include "engine/formats/nrbf/NrbfReader.h"
#include "engine/formats/nrbf/NrbfValue.h"
#include "engine/formats/nrbf/NrbfWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

using namespace velmo::nrbf;

namespace {

// Smaller than the defaults so one input cannot spend the fuzzer's time on a single huge allocation.
NrbfLimits FuzzLimits() {
    NrbfLimits limits;
    limits.maxArrayLength = size_t{1} << 16;
    limits.maxTotalElements = size_t{1} << 16;
    limits.maxTotalMembers = size_t{1} << 14;
    limits.maxObjects = size_t{1} << 16;
    return limits;
}

[[noreturn]] void Die(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NrbfReader reader(FuzzLimits());
    NrbfWriter writer(FuzzLimits());
    NrbfReadResult first = reader.Read(std::span<const uint8_t>(data, size));
    if (!first.Ok()) {
        if (first.error.empty()) Die("refused without a message", "");
        return 0;
    }
    NrbfWriteResult written = writer.Write(*first.root);
    if (!written.Ok()) Die("writer refused an accepted graph", written.error);
    NrbfReadResult second = reader.Read(written.bytes);
    if (!second.Ok()) Die("reader refused the writer's output", second.error);
    NrbfWriteResult again = writer.Write(*second.root);
    if (!again.Ok()) Die("second write failed", again.error);
    if (again.bytes != written.bytes) Die("re-encoding is not byte-identical", "");
    return 0;
}

#ifdef VELMO_NRBF_SEEDS
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* GAME = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

NrbfValuePtr StringVar(const char* key, const char* value) {
    auto v = NrbfValue::MakeClass("StringVar", GAME);
    v->AddString("key", key).AddString("value", value);
    return v;
}

std::vector<NrbfValuePtr> Seeds() {
    std::vector<NrbfValuePtr> seeds;
    auto save = NrbfValue::MakeClass("VelmoSaveData", GAME);
    save->AddString("version", "1.0")
        .AddPrimitive("saveDataVersion", NrbfPrimitive::Int32(2))
        .AddString("activeLanguage", std::nullopt)
        .AddPrimitive("resolutionIndex", NrbfPrimitive::Int32(-1))
        .AddPrimitive("masterSoundVolume", NrbfPrimitive::Single(1.0f))
        .AddPrimitive("masterMusicVolume", NrbfPrimitive::Single(1.0f))
        .AddPrimitive("buttonOpacity", NrbfPrimitive::Int32(10))
        .AddPrimitive("lastSaveSlotIndex", NrbfPrimitive::Int32(0))
        .AddString("keyBindingData", "")
        .AddPrimitive("rumble", NrbfPrimitive::Boolean(true))
        .Add("universalVariables", NrbfLists::ListType("StringVar", GAME),
             NrbfLists::MakeClassList("StringVar", GAME, {StringVar("a", "1"), StringVar("b", "")}))
        .Add("unlockedAchievements", NrbfLists::ListType("System.String", NrbfLists::CORE_LIBRARY),
             NrbfLists::MakeStringList({"WatchTV"}));
    seeds.push_back(save);

    auto shared = NrbfValue::MakeString("s");
    auto grid = NrbfValue::MakeBinaryArray(NrbfMemberType::Primitive(PrimitiveType::Char), {});
    grid->binaryArrayType = BinaryArrayType::Rectangular;
    grid->lengths = {1, 2};
    grid->primitives = {NrbfPrimitive::Char(u'a'), NrbfPrimitive::Char(u'\u20AC')};
    auto mix = NrbfValue::MakeClass("Mix", "Game");
    mix->Add("strings", NrbfMemberType::StringArray(), NrbfValue::MakeStringArray({shared, nullptr, shared}))
        .Add("objects", NrbfMemberType::ObjectArray(),
             NrbfValue::MakeObjectArray({NrbfValue::MakePrimitive(NrbfPrimitive::Double(0.5)),
                                         NrbfValue::MakePrimitive(NrbfPrimitive::Decimal("-1.25")), nullptr,
                                         nullptr, shared}))
        .Add("ints", NrbfMemberType::PrimitiveArray(PrimitiveType::Int64),
             NrbfValue::MakePrimitiveArray(PrimitiveType::Int64, {NrbfPrimitive::Int64(-1)}))
        .Add("grid", NrbfMemberType::SystemClass("System.Char[,]"), grid)
        .AddPrimitive("flag", NrbfPrimitive::Boolean(false))
        .AddPrimitive("when", NrbfPrimitive::DateTime(0x4000000000000001ull));
    seeds.push_back(mix);
    seeds.push_back(NrbfValue::MakeString("root"));
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus-folder>\n", argv[0]);
        return 2;
    }
    std::vector<NrbfValuePtr> seeds = Seeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        NrbfWriteResult w = NrbfWriter().Write(*seeds[i]);
        if (!w.Ok()) {
            std::fprintf(stderr, "seed %zu: %s\n", i, w.error.c_str());
            return 1;
        }
        std::ofstream out(std::string(argv[1]) + "/seed" + std::to_string(i) + ".bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(w.bytes.data()),
                  static_cast<std::streamsize>(w.bytes.size()));
        if (!out) return 1;
    }
    return 0;
}
#endif
