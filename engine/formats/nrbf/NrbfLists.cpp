#include "engine/formats/nrbf/NrbfLists.h"

#include <cstddef>
#include <utility>

namespace velmo::nrbf {

namespace {

NrbfValuePtr MakeList(std::string className, NrbfMemberType itemsType, NrbfValuePtr items, size_t size,
                      std::optional<int32_t> version) {
    auto list = NrbfValue::MakeClass(std::move(className), {});
    list->Add("_items", std::move(itemsType), std::move(items))
        .AddPrimitive("_size", NrbfPrimitive::Int32(static_cast<int32_t>(size)))
        .AddPrimitive("_version", NrbfPrimitive::Int32(version.value_or(static_cast<int32_t>(size))));
    return list;
}

} // namespace

std::string NrbfLists::ListClassName(std::string_view elementClass, std::string_view elementLibrary) {
    std::string name(LIST_PREFIX);
    name.append(elementClass).append(", ").append(elementLibrary).append("]]");
    return name;
}

NrbfMemberType NrbfLists::ListType(std::string_view elementClass, std::string_view elementLibrary) {
    return NrbfMemberType::SystemClass(ListClassName(elementClass, elementLibrary));
}

NrbfValuePtr NrbfLists::MakeStringList(const std::vector<std::string>& items,
                                       std::optional<int32_t> version) {
    std::vector<NrbfValuePtr> strings;
    strings.reserve(items.size());
    for (const auto& s : items)
        strings.push_back(NrbfValue::MakeString(s));
    return MakeList(ListClassName("System.String", CORE_LIBRARY), NrbfMemberType::StringArray(),
                    NrbfValue::MakeStringArray(std::move(strings)), items.size(), version);
}

NrbfValuePtr NrbfLists::MakeClassList(const std::string& elementClass, const std::string& elementLibrary,
                                      std::vector<NrbfValuePtr> items, std::optional<int32_t> version) {
    size_t size = items.size();
    // The backing array's type is the element class with "[]", declared in the element's library.
    auto array =
        NrbfValue::MakeBinaryArray(NrbfMemberType::Class(elementClass, elementLibrary), std::move(items));
    return MakeList(ListClassName(elementClass, elementLibrary),
                    NrbfMemberType::Class(elementClass + "[]", elementLibrary), std::move(array), size,
                    version);
}

std::optional<std::vector<NrbfValuePtr>> NrbfLists::Items(const NrbfValue& list) {
    if (list.kind != NrbfKind::Class || !list.libraryName.empty() || !list.className.starts_with(LIST_PREFIX))
        return std::nullopt;
    auto size = list.PrimitiveMember("_size");
    if (!size || !size->AsInt32() || *size->AsInt32() < 0) return std::nullopt;
    auto count = static_cast<size_t>(*size->AsInt32());
    const NrbfValue* items = list.MemberValue("_items");
    if (items == nullptr) {
        if (count == 0) return std::vector<NrbfValuePtr>{};
        return std::nullopt;
    }
    if (items->kind != NrbfKind::Array || items->elementType.binaryType == BinaryType::Primitive ||
        items->lengths.size() > 1 || count > items->elements.size())
        return std::nullopt;
    return std::vector<NrbfValuePtr>(items->elements.begin(),
                                     items->elements.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace velmo::nrbf
