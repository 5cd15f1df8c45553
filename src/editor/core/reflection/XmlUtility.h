#pragma once

#include "engine/core/TypeInfo.h"

namespace Quorvex::Vircom {

/// Writes the serializable fields of one type as XML, and reads them back. References to objects are left out.
class XmlSerializer {
public:
    explicit XmlSerializer(const TypeInfo& type) : m_type(type) {}

    /// Both throw for an object of another type.
    std::string Serialize(TypedPointer object) const;
    /// Fields that the text does not name keep their values; a malformed text or value throws.
    void Deserialize(std::string_view xml, TypedPointer object) const;

private:
    const TypeInfo& m_type;
};

namespace XmlUtility {
/// The one serializer of a type. Any thread may ask.
const XmlSerializer& GetValue(const TypeInfo& type);
} // namespace XmlUtility

} // namespace Quorvex::Vircom
