#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A document is malformed, or lacks something that its reader requires.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An element with its texts exactly as written: white space is kept and references such as "&amp;" are not decoded.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
    /// The character data and CDATA sections directly inside the element, joined.
    std::string text;
    std::vector<XmlElement> children;

    /// The last child of that name, or null.
    const XmlElement* FindLast(std::string_view childName) const;
    /// These throw XmlError when the child or attribute is missing.
    const XmlElement& Last(std::string_view childName) const;
    const std::string& Attribute(std::string_view attributeName) const;
};

/// Gives a nameless element whose children are the document's top-level elements. Throws XmlError, which names
/// `source` and the line.
XmlElement ParseXml(std::string_view document, std::string_view source);

}  // namespace engine
