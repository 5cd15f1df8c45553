#include "editor/core/reflection/XmlUtility.h"

#include <cctype>
#include <map>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "editor/core/reflection/Reflection.h"

namespace Quorvex::Vircom {

namespace {

constexpr const char* ItemName = "Item";

std::string RootName(const TypeInfo& type) {
    std::string name = type.Name;
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter) && letter != '_'; });
    return name;
}

void Write(pugi::xml_node element, TypedPointer value) {
    const TypeInfo& type = *value.Type;
    if (type.ToText) {
        element.text().set(type.ToText(value.Address).c_str());
    } else if (type.Kind == TypeKind::List) {
        for (size_t i = 0; i < type.ListSize(value.Address); ++i)
            Write(element.append_child(ItemName), {type.ListItem(value.Address, i), type.Element});
    } else {
        for (const MemberInfo* field : Reflection::GetSerializableFields(type, false))
            if (field->ValueType->Kind != TypeKind::Reference)
                Write(element.append_child(field->Name.c_str()), field->Locate(value));
    }
}

void Read(pugi::xml_node element, TypedPointer value) {
    const TypeInfo& type = *value.Type;
    if (type.FromText) {
        if (!type.FromText(value.Address, element.text().get()))
            throw std::invalid_argument(std::string("<") + element.name() + "> holds no " + type.Name);
    } else if (type.Kind == TypeKind::List && type.ResizeList) {
        const auto items = element.children(ItemName);
        type.ResizeList(value.Address, size_t(std::distance(items.begin(), items.end())));
        size_t index = 0;
        for (pugi::xml_node item : items) Read(item, {type.ListItem(value.Address, index++), type.Element});
    } else {
        for (const MemberInfo* field : Reflection::GetSerializableFields(type, false))
            if (pugi::xml_node child = element.child(field->Name.c_str())) Read(child, field->Locate(value));
    }
}

} // namespace

std::string XmlSerializer::Serialize(TypedPointer object) const {
    pugi::xml_document document;
    Write(document.append_child(RootName(m_type).c_str()), {object.As(m_type), &m_type});
    std::ostringstream text;
    document.save(text);
    return text.str();
}

void XmlSerializer::Deserialize(std::string_view xml, TypedPointer object) const {
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) throw std::invalid_argument(parsed.description());
    const pugi::xml_node root = document.child(RootName(m_type).c_str());
    if (!root) throw std::invalid_argument("the text describes no " + m_type.Name);
    Read(root, {object.As(m_type), &m_type});
}

const XmlSerializer& XmlUtility::GetValue(const TypeInfo& type) {
    static std::mutex mutex;
    static std::map<const TypeInfo*, XmlSerializer> cache;
    const std::lock_guard lock(mutex);
    return cache.try_emplace(&type, type).first->second;
}

} // namespace Quorvex::Vircom
